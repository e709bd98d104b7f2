// Allegro's datafile reader trusts the file it reads: a truncated or inconsistent datafile makes it call
// through a null pointer or allocate and read what is not there. Before the toolkit or the viewer hands a
// datafile to Allegro, its structure is walked here.
#ifndef ZORPA_GUI_FILES_DATAFILE_CHECK_H
#define ZORPA_GUI_FILES_DATAFILE_CHECK_H

// True when the file at path is an Allegro datafile (packed as a whole or not) whose object count,
// properties and object sizes all lie within the file, whose objects are all data, bitmaps, palettes,
// fonts, nested datafiles or the grabber's information, and whose bitmaps have sane headers. Objects
// compressed one by one are taken on trust only when they are neither bitmaps nor nested datafiles.
bool datafile_is_sound(const char *path);

#endif
