// Writes Allegro datafiles for tests, object by object, in the uncompressed format Allegro reads.
#pragma once

#include "support/scratch_folder.h"

#include <string>
#include <vector>

class DatafileWriter {
public:
    // A block of bytes of the given type (Allegro's DAT_ID), DATA by default.
    DatafileWriter &data(const std::string &name, const std::string &bytes, int type = 0);
    // A 24-bit bitmap of one colour, its top-left pixel in the mask colour (full red and blue).
    DatafileWriter &bitmap(const std::string &name, int w, int h, int r, int g, int b);
    // An 8-bit bitmap of one palette index, its top-left pixel index 0 (the mask colour at 8 bits).
    DatafileWriter &bitmap8(const std::string &name, int w, int h, int index);
    DatafileWriter &nested(const std::string &name, const DatafileWriter &inner);
    // The grabber's information object, which the browser does not list.
    DatafileWriter &grabber_info();

    void save(const std::string &path) const;

private:
    struct Object {
        std::string name;  // no NAME property when empty
        int type;
        std::string body;
    };
    std::string objects() const;  // the count, then each object
    std::vector<Object> objects_;
};

// Writes a datafile holding one data object under the given name.
void write_datafile(const std::string &path, const std::string &object_name, const Bytes &data);
