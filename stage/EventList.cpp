// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The event list loader: one command letter per line, then fields behind their separators.
#include "stage/EventList.h"

#include <climits>
#include <cstdint>

#include "platform/Platform.h"
#include "stage/NumberFields.h"

namespace {

// Reads fields in order, each directly behind its separator; stops at the first one that
// is missing, and counts the fields read, the command letter included.
class FieldReader {
public:
    explicit FieldReader(const char* line) : cursor_(line + 1) {}

    FieldReader& Int(char separator, int& value) {
        Tally(Separator(separator) && ScanInt(cursor_, value));
        return *this;
    }
    FieldReader& Real(char separator, double& value) {
        Tally(Separator(separator) && ScanReal(cursor_, value));
        return *this;
    }
    int FieldsRead() const { return read_; }

private:
    bool Separator(char separator) {
        if (stopped_ || *cursor_ != separator) return false;
        ++cursor_;
        return true;
    }
    void Tally(bool fieldRead) {
        if (fieldRead) {
            ++read_;
        } else {
            stopped_ = true;
        }
    }

    const char* cursor_;
    int read_ = 1;
    bool stopped_ = false;
};

// A frame of the file moved by the base frame; false when the sum leaves the int range.
bool AddBase(int frame, int baseFrame, int& result) {
    const std::int64_t sum = std::int64_t{frame} + baseFrame;
    if (sum < INT_MIN || sum > INT_MAX) return false;
    result = static_cast<int>(sum);
    return true;
}

// "a", "e", "c" and "u": six fields each, counting the letter; an "e" line has seven and
// may leave out its last, VY.
LineResult ReadMovingLine(const char* line, int baseFrame, EventList& list) {
    const char letter = line[0];
    int startFrame = 0;
    int endFrame = 0;
    int x = 0;
    int y = 0;
    double vx = 0.0;
    double vy = 0.0;
    FieldReader reader(line);
    reader.Int(',', startFrame);
    if (letter == 'e') reader.Int(':', endFrame);
    reader.Int(',', x).Int(',', y).Real(',', vx).Real(',', vy);
    if (reader.FieldsRead() < 6) return LineResult::TooFewFields;

    int start = 0;
    if (!AddBase(startFrame, baseFrame, start)) return LineResult::FrameOutOfRange;
    if (letter == 'c' || letter == 'u') {
        const Cloud cloud{letter == 'c', static_cast<double>(x), static_cast<double>(y), vx, vy};
        list.cloudEvents.emplace(start, cloud);
        return LineResult::Cloud;
    }
    // X and Y name the point 32 right of and 64 below the picture's corner; taken in
    // doubles so that no int limit is crossed.
    Apple apple{-1, x - 32.0, y - 64.0, vx, vy};
    if (letter == 'e' && !AddBase(endFrame, baseFrame, apple.endFrame)) return LineResult::FrameOutOfRange;
    list.appleEvents.emplace(start, apple);
    return LineResult::Apple;
}

LineResult ReadMarkerLine(const char* line, int baseFrame, EventList& list) {
    int frame = 0;
    int x = 0;
    FieldReader reader(line);
    reader.Int(',', frame).Int(',', x);
    if (reader.FieldsRead() < 3) return LineResult::TooFewFields;
    int at = 0;
    if (!AddBase(frame, baseFrame, at)) return LineResult::FrameOutOfRange;
    return list.markerEvents.emplace(at, x).second ? LineResult::Marker : LineResult::DuplicateMarker;
}

LineResult ReadBaseLine(const char* line, int& baseFrame) {
    int base = 0;
    FieldReader reader(line);
    reader.Int(',', base);
    if (reader.FieldsRead() < 2) return LineResult::BaseUnchanged;
    baseFrame = base;
    return LineResult::BaseFrame;
}

}  // namespace

LineResult ReadEventLine(const char* line, int& baseFrame, EventList& list) {
    switch (line[0]) {
        case 'a':
        case 'e':
        case 'c':
        case 'u':
            return ReadMovingLine(line, baseFrame, list);
        case 'y':
            return ReadMarkerLine(line, baseFrame, list);
        case 'r':
            return ReadBaseLine(line, baseFrame);
        case 'm':
            return LineResult::Note;
        default:
            return LineResult::Comment;
    }
}

bool ReadEventList(const char* path, EventList& list, const LineReport& report) {
    const FileHandle file = OpenDataFile(path, 0);
    if (file == 0) return false;
    int baseFrame = 0;
    int lineNumber = 0;
    while (IsDataFileAtEnd(file) == 0) {
        char line[256];
        if (ReadDataLine(line, 255, file) != 0) break;
        const LineResult result = ReadEventLine(line, baseFrame, list);
        ++lineNumber;
        if (report) report(lineNumber, line, result);
    }
    CloseDataFile(file);
    return true;
}
