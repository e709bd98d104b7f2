/*
 * Collects objects in order and serializes them only when asked. Each object is written as a NAME
 * property when named, then its type, its size twice and its body, every number as 4 bytes, most
 * significant first. A nested object's body is the inner writer's own count and objects. save puts
 * the unpacked-file magic and the datafile magic before them.
 */
#include "support/datafile_writer.h"

#include "support/scratch_folder.h"

#include <allegro.h>

namespace {

// put32(&s, 24) appends 00 00 00 18; put16 appends the last two of those bytes.
void put32(std::string *out, long value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        *out += static_cast<char>((value >> shift) & 0xFF);
}

void put16(std::string *out, int value)
{
    *out += static_cast<char>((value >> 8) & 0xFF);
    *out += static_cast<char>(value & 0xFF);
}

}  // namespace

DatafileWriter &DatafileWriter::data(const std::string &name, const std::string &bytes, int type)
{
    // A type of 0 means DAT_DATA.
    objects_.push_back({name, type ? type : DAT_DATA, bytes});
    return *this;
}

DatafileWriter &DatafileWriter::bitmap(const std::string &name, int w, int h, int r, int g, int b)
{
    // The body is depth, width and height as 16-bit numbers, then three bytes per pixel, pixel 0
    // being (255, 0, 255). A 2x1 bitmap takes 6 + 6 = 12 bytes.
    std::string body;
    put16(&body, 24);
    put16(&body, w);
    put16(&body, h);
    for (int i = 0; i < w * h; ++i) {
        bool mask = i == 0;
        body += static_cast<char>(mask ? 255 : r);
        body += static_cast<char>(mask ? 0 : g);
        body += static_cast<char>(mask ? 255 : b);
    }
    objects_.push_back({name, DAT_BITMAP, body});
    return *this;
}

DatafileWriter &DatafileWriter::bitmap8(const std::string &name, int w, int h, int index)
{
    std::string body;
    put16(&body, 8);
    put16(&body, w);
    put16(&body, h);
    // One byte per pixel: index 0 first, then the other w*h-1 pixels at index.
    body += '\0';
    body.append(static_cast<std::size_t>(w * h - 1), static_cast<char>(index));
    objects_.push_back({name, DAT_BITMAP, body});
    return *this;
}

DatafileWriter &DatafileWriter::nested(const std::string &name, const DatafileWriter &inner)
{
    // The inner writer is serialized now, so later changes to inner do not show here.
    objects_.push_back({name, DAT_FILE, inner.objects()});
    return *this;
}

DatafileWriter &DatafileWriter::grabber_info()
{
    // An empty body under the 'info' type.
    objects_.push_back({"GrabberInfo", DAT_ID('i', 'n', 'f', 'o'), ""});
    return *this;
}

std::string DatafileWriter::objects() const
{
    std::string out;
    put32(&out, static_cast<long>(objects_.size()));
    for (const Object &object : objects_) {
        // The property belongs to the object that follows, so the count covers objects, not
        // properties.
        if (!object.name.empty()) {
            put32(&out, DAT_PROPERTY);
            put32(&out, DAT_NAME);
            put32(&out, static_cast<long>(object.name.size()));
            out += object.name;
        }
        put32(&out, object.type);
        put32(&out, static_cast<long>(object.body.size()));  // stored size
        put32(&out, static_cast<long>(object.body.size()));  // the same: not compressed
        out += object.body;
    }
    return out;
}

void DatafileWriter::save(const std::string &path) const
{
    std::string file;
    put32(&file, F_NOPACK_MAGIC);
    put32(&file, DAT_MAGIC);
    write_file(path, file + objects());
}

void write_datafile(const std::string &path, const std::string &object_name, const Bytes &data)
{
    DatafileWriter().data(object_name, std::string(data.begin(), data.end())).save(path);
}
