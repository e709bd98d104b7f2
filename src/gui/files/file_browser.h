/* The file browser's public calls: file types and the browser's icons. */
#ifndef ZORPA_GUI_FILES_FILE_BROWSER_H
#define ZORPA_GUI_FILES_FILE_BROWSER_H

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

#ifdef __cplusplus
}
#endif

#endif
