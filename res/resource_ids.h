#pragma once

// Resource and control ids shared by the resource script and the code. Each group belongs to the
// window that uses it; numbers are the program's own and never change.

// Icons.
#define IDI_CORVANE 128
#define IDI_PLAY 133
#define IDI_BROWSE 134

// Dialog templates.
#define IDD_ABOUT 100
#define IDD_MAIN 102
#define IDD_OPTIONS 130

// Menus.
#define IDR_MAIN_MENU 129
#define IDR_TRAY_MENU 137

// The skin of the main window.
#define IDB_SKIN 156

// The main window (dialog 102), its menus and the About box (dialog 100).
#define IDC_AUTOPLAY 1003
#define IDC_SHOW_HINT 1004
#define IDC_PLAY_HINT 1005
#define IDC_COLLAPSE_BUTTON 1006
#define IDC_DISPLAY 1009
#define IDC_ABOUT_WEBSITE_LINK 1062
#define IDC_ABOUT_CONTACT_LINK 1063
#define IDC_ABOUT_WARNING 1000
#define IDC_ABOUT_TRADEMARKS 999
#define ID_PROGRAM_OPTIONS 32771
#define ID_REQUEST_FEATURE 32772
#define ID_ABOUT 32774
#define ID_WEBSITE 32775
#define ID_BUG_REPORT 32777
#define ID_ROOM_LOBBY 32778
#define ID_INSTRUCTIONS 32781
#define ID_TRAY_RESTORE 32789
#define ID_TRAY_OPTIONS 32791
#define ID_APP_EXIT 57665

// The options dialog (IDD_OPTIONS): its controls.
#define IDC_SPEED_GROUP 1001
#define IDC_IN_PLACE 1012
#define IDC_COLLAPSE 1013
#define IDC_REMOVE_HAND 1014
#define IDC_ROBOT 1017
#define IDC_TRAM 1018
#define IDC_ALLOW_CANCEL 1019
#define IDC_ALWAYS_BLIND_NIL 1021
#define IDC_ALWAYS_NIL 1022
#define IDC_PLAY_SOUND_BUTTON 1036
#define IDC_BROWSE_SOUND 1037
#define IDC_SOUND_FILE 1040
#define IDC_PLAY_TIME 1041
#define IDC_ALWAYS_PLAY_AGAIN 1042
#define IDC_ALWAYS_ON_TOP 1043
#define IDC_ALWAYS_HINT 1044
#define IDC_SPEED_SLIDER 1045
#define IDC_PLAY_SOUND_ON_START 1047
#define IDC_DEFAULTS 1161
#define IDC_MINIMIZE_TO_TRAY 1263
