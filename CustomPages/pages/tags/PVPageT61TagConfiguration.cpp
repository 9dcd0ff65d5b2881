/*
 * Registers the T61 page under its page name during static initialisation and hands its dialog
 * template to the shared tag page.
 */
#include "CustomPages/pages/tags/PVPageT61TagConfiguration.h"

#include "pvconfigcomponents/server/PropPageClassFactory.h"
#include "resources/resource.h"

CPVPageT61TagConfiguration::CPVPageT61TagConfiguration()
    : CPVPageTagConfigurationBase(IDD_T61_TAG_CONFIGURATION) {}

namespace {

const TPropPageRegistration<CPVPageT61TagConfiguration> g_registration(CPVPageT61TagConfiguration::kPageName);

} // namespace
