/* The file browser's public calls: the file manager, the file selector, file types and the browser's
 * icons. */
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

/* Registers a file type: a listed name is of the type when the text after its last dot equals ext
 * without regard to case. The handler (null: none, and then the action name is not kept) is the
 * type's action in the file manager's context menu; the icon names the image shown in the list; the
 * label is the type's name in the properties window; the viewer (may be null) fills the preview
 * window. Both callbacks get data and the full path, in a buffer that is released after the call.
 * An extension registered before, in any case, is replaced in place. Returns 1, or 0 for a null or
 * empty extension. */
int RegisterFileType(const char *ext, void (*handler)(void *data, char *path), void *data,
                     const char *actionname, const char *icon, const char *label,
                     void (*viewer)(void *data, char *path));

/* Replaces the built-in icons of the file browser by the bitmaps of the same object names in the
 * Allegro datafile: "mkdatadir", "datadir", "makedir", "updir", "uparrow", "isdirectory". A missing
 * file, a missing object or one that is not a bitmap leaves the built-in icon. Returns the number of
 * icons replaced. */
int ReplaceFileBrowserIcons(const char *datafile);

/* Opens a file manager window on the current folder and returns at once with the window's id (0 when
 * the toolkit is not running). Flag FB_DATAFILES_AS_FOLDERS (cgui.h): Allegro datafiles (extension
 * "dat") open like folders, their objects listed as entries. Several file managers are independent of
 * each other. */
int FileManager(const char *title, int flags);

/* Asks for a file name in a modal file selector and returns when it closes: the full path (the
 * selector's folder joined with the name typed or picked, no extension added), or "" when cancelled.
 * masks: the files listed ("*.pcx", several separated by ';'), editable in its "Show:" box. path: where
 * it opens; empty, the folder of the last answer. Flags (cgui.h): FB_DATAFILES_AS_FOLDERS as for
 * FileManager; FB_NO_DELETE (0x80) leaves "Cut file", "Delete" and the Delete key out; FB_NO_CLIPBOARD
 * (0x100) leaves out "Cut file", "Copy file" and "Paste". The text returned stays valid until the next
 * call. */
const char *FileSelect(const char *masks, const char *path, int flags, const char *title,
                       const char *buttonlabel);

#ifdef __cplusplus
}
#endif
