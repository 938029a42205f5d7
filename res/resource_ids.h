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
