// Identifiers of the test pages' resource DLLs; the pages, the tests and the resource scripts share them.
#pragma once

// Dialog templates, one of each kind that the page size has to read.
#define IDD_TEST_PERIODIC 2100 /* DIALOG with a font */
#define IDD_TEST_EXTENDED 2200 /* DIALOGEX with a font */
#define IDD_TEST_NOFONT 2300   /* DIALOG without a font */

// The controls every test template holds.
#define IDC_TEST_EDIT 1001
#define IDC_TEST_STATIC 1002
#define IDC_TEST_BUTTON 1003
#define IDC_TEST_SILENT 1004

// Names the language of the resource DLL that is loaded.
#define IDS_TEST_LANGUAGE 1
