// The header check-box image service: a 13 x 13 check box, empty or ticked, drawn for each request.
#pragma once

#include "host/core/ComObject.h"
#include "host/core/HostState.h"
#include "host/HeaderImageService.h"

#include <memory>

class CHostHeaderImageService final : public TComObject<IHeaderImageService> {
public:
    explicit CHostHeaderImageService(std::shared_ptr<CHostState> state);

    HRESULT STDMETHODCALLTYPE GetCheckBoxImage(long checkState, HBITMAP* bitmap) override;

private:
    std::shared_ptr<CHostState> m_state;
};
