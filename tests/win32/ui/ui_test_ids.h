#pragma once

// Ids of the test dialog's resources (shared by the .rc and the tests).
#define IDD_UI_TEST 1000
#define IDC_UI_CHECK 1001
#define IDC_UI_EDIT 1002
#define IDC_UI_SLIDER 1003
#define IDC_UI_COMBO 1004
#define IDC_UI_DRAWN 1005
#define IDC_UI_MISSING 1099
