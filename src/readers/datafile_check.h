// Allegro's datafile readers trust the file they read: a truncated or inconsistent datafile makes
// them call through a null pointer, free twice, overrun their buffers or allocate far more than the
// file holds. Before the toolkit or the viewer hands a datafile to Allegro, its structure is walked
// here, as Allegro's readers walk it.
#pragma once

// True when load_datafile can safely read the file at path: a regular file that Allegro does not
// take for an object of another datafile (a "#" in the path may make it), and an Allegro datafile,
// packed as a whole, object by object or not at all, in which every object (in nested datafiles
// too) is whole and consistent. Objects of types whose loaders read a structure (bitmaps, compiled
// and RLE sprites, fonts, samples, MIDI files, nested datafiles) are walked in full; objects of any
// other type are the raw bytes Allegro reads them as.
bool datafile_is_sound(const char *path);

// True when load_datafile_object can safely look for the object of this name in the file at
// path: the objects it passes on its way are whole enough to be passed, and the object it loads,
// if there is one, is as sound as datafile_is_sound asks. Objects after it are never read.
bool datafile_object_is_sound(const char *path, const char *name);
