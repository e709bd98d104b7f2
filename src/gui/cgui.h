/* The windowing toolkit's public calls. Everything runs on the main thread; ids are ints, 0 or
 * negative for "none". The calls that add an object add it to the container being built: the window
 * opened by MkDialogue, a container opened by StartContainer, a menu drop-down while its builder runs,
 * a tab page while its builder runs.
 *
 * Position pairs: an x,y pair whose second value is AUTOINDICATOR is a position code, placing the object
 * relative to the previous one in the same container; any other pair is a position relative to the
 * top-left corner of the container's client area. Size pairs: ADAPTIVE fits the contents.
 *
 * No window is larger than the screen. When its contents are taller, the part that does not fit (the
 * deepest container that can give up the difference, else the window itself) scrolls, with a scroll bar
 * and by the keys once it has the focus; moving the focus brings the focused object into view. Contents
 * wider than the screen are cut at the right.
 *
 * Label markup (tags, buttons, menu entries, tab labels, requester texts):
 *   "_"  starts a new line               "~"  makes the next character the hot key (underlined)
 *   "#name" shows the image registered under name; the name is the longest run of letters, digits,
 *        '-' and '.' after the '#', and a ';' right after it is dropped, so "#logo;s" shows the image
 *        "logo" followed by "s". An image that is not registered shows nothing and takes no room.
 *   "#" digits ";"  a hot key given by an Allegro key code (KEY_F1 and the like)
 *   "__", "~~", "##" show "_", "~", "#" once. A '#' followed by nothing that can start a name shows
 *        itself.
 * Texts are copied when an object is made. */
#pragma once

#define AUTOINDICATOR 0x40000000

#define CGUI_POS_DOWNLEFT 1
#define CGUI_POS_RIGHT 2
#define CGUI_POS_LEFT 3

/* new row at the left margin below everything so far */
#define DOWNLEFT CGUI_POS_DOWNLEFT, AUTOINDICATOR
/* right of the previous object, in its row */
#define RIGHT CGUI_POS_RIGHT, AUTOINDICATOR
/* takes the previous object's place and shifts that row to the right */
#define LEFT CGUI_POS_LEFT, AUTOINDICATOR
/* size pair: fit the contents */
#define ADAPTIVE 0, AUTOINDICATOR

/* MkDialogue attributes: a window without W_FLOATING is modal over the windows opened before it. */
#define W_NOMOVE 4
#define W_FLOATING 8

/* StartContainer options */
#define W_FRAME 1

/* AddEditBox formats: the text is the caller's char buffer, edited in place */
#define FSTRING 5

/* RegisterImage types */
#define IMAGE_BMP 0
#define IMAGE_TRANS_BMP 1

/* FileManager and FileSelect flags */
/* Allegro datafiles (extension "dat") open like folders, their objects listed as entries */
#define FB_DATAFILES_AS_FOLDERS 1
/* FileSelect: no "Cut file", no "Delete" and no Delete key */
#define FB_NO_DELETE 0x80
/* FileSelect: no "Cut file", "Copy file" or "Paste" */
#define FB_NO_CLIPBOARD 0x100

#ifdef __cplusplus
extern "C" {
#endif

/* Starts the toolkit, and Allegro first when nobody did (through start_allegro of
 * readers/config_file.h, so that its text and configuration files are read safely). Width, height and
 * depth 0 with a screen already set keep that mode. Installs the mouse, a 1 ms tick and the keyboard
 * when a display is there (not under SYSTEM_NONE, where the scripted input of cgui_input.h is used).
 * Returns 1 when the toolkit runs, 0 when it could not start. */
int InitCgui(int w, int h, int depth, int *errno_ptr, int (*atexit_ptr)(void (*)(void)));
/* Closes every window, removes the mouse and the tick, writes the configuration if it changed. */
void DeInitCgui(void);

/* Starts a window; width and height are those of its client area (or ADAPTIVE). Returns its id, -1
 * while another window is being built. */
int MkDialogue(int width, int height, const char *label, int attr);
/* Screen position of the top-left corner of the window being built. */
void SetWindowPosition(int x, int y);
/* Lays out the window being built and shows it. */
void DisplayWin(void);
/* Closes the current window: the window of the object pressed last (or the window displayed last). */
void CloseWin(void *data);

/* Runs the event loop until StopProcessEvents. Called from a callback after the toolkit was restarted,
 * it hands its work to the outermost loop instead of deepening the stack. */
void ProcessEvents(void);
void StopProcessEvents(void);

int MkMenuBar(void);
int MkMenuBarItem(const char *label, void (*builder)(void *data), void *data);
void EndMenuBar(void);
/* A drop-down entry. sub 0: a plain entry that calls cb; sub non-zero: cb builds a sub-menu. The
 * shortcut text is only shown. */
int MkMenuItem(int sub, const char *label, const char *shortcut, void (*cb)(void *data), void *data);
int MkGroove(void);

int StartContainer(int x, int y, int width, int height, const char *label, int options);
void EndContainer(void);

int AddTag(int x, int y, const char *label);
int AddButton(int x, int y, const char *label, void (*cb)(void *data), void *data);
/* A label followed by a field width pixels wide editing the text at data (format FSTRING) of at most
 * size characters; data must have room for size + 1 chars. Returns -1 for another format. */
int AddEditBox(int x, int y, int width, const char *label, int format, int size, void *data);
/* 1 while an edit box refers to the buffer data, so that its owner must keep it; else 0. */
int IsEditBufferInUse(void *data);
/* The buffer of the first edit box in the current window (that of the object pressed last), or null. */
void *CurrentWindowEditBuffer(void);
/* A tab window; *selected picks the tab shown at each layout and receives the number of the shown tab. */
int CreateTabWindow(int x, int y, int width, int height, int *selected);
/* A tab whose page builder(data, id of the tab's label) fills; returns the label's id. */
int AddTab(int tabwindow, void (*builder)(void *data, int id), void *data, const char *label);
/* Text shown when the pointer rests on the object. Returns 1, or 0 for an unknown id. */
int ToolTipText(int id, const char *text);
/* Draws the object again (laying its window out again when its size changed). */
void Refresh(int id);

/* Registers data (a BITMAP, kept without copying) under name: id 0 in the global namespace, otherwise
 * in that of the nearest container holding the object id. Returns 1, or 0 when nothing was registered. */
int RegisterImage(void *data, const char *name, int type, int id);
/* Loads an image file (by extension) and registers it as RegisterImage does; transparent 1 draws it
 * masked. Returns 1, or -1 when the file cannot be loaded. */
int CguiLoadImage(const char *filename, const char *name, int transparent, int id);
/* 1 while some namespace holds a registration of data, so that its owner must keep it; else 0. */
int IsImageRegistered(void *data);

/* A modal requester: text is the message, then each button after a "|" ("||" is a bar). Returns the
 * number of the button pressed, from 0; -1 only when its loop ended without an answer (the toolkit was
 * shut down, or a test script ran out). */
int Req(const char *title, const char *text);

#ifdef __cplusplus
}
#endif

/* The file browser: FileManager, FileSelect, RegisterFileType, ReplaceFileBrowserIcons. */
#include "gui/files/file_browser.h"
