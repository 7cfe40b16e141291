// SPDX-FileCopyrightText: 2026 The LORIMELL CATCH! authors
// SPDX-License-Identifier: MIT
// The event list loader, file by file: the worked example, ignored forms, base frames,
// line ends, and frames that do not fit in an int.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "stage/EventList.h"
#include "tests/support/Fixtures.h"
#include "tests/support/RowName.h"

namespace {

// One line per entry, in container order, so a whole timetable compares as one string.
std::string Describe(const EventList& list) {
    // Apples come first, then clouds, then markers, whatever the order of the lines in the file,
    // so expected strings must be grouped the same way. Within a group the container's own order
    // shows, which is how the same-frame cases check that line order survives.
    std::ostringstream out;
    // The default six digits would print a coordinate such as -2147483680 as -2.14748e+09. Twelve
    // keep the ten-digit values of the int limit case exact while 0.5 still prints as 0.5.
    out.precision(12);
    for (const auto& [frame, apple] : list.appleEvents) {
        out << "apple " << frame << " end " << apple.endFrame << " at " << apple.x << ',' << apple.y << " speed "
            << apple.vx << ',' << apple.vy << '\n';
    }
    // Lines with "c" and "u" land in the same container and differ by behindApples, so back and
    // front clouds of one frame stay interleaved as written.
    for (const auto& [frame, cloud] : list.cloudEvents) {
        out << (cloud.behindApples ? "back" : "front") << " cloud " << frame << " at " << cloud.x << ',' << cloud.y
            << " speed " << cloud.vx << ',' << cloud.vy << '\n';
    }
    for (const auto& [frame, x] : list.markerEvents) out << "marker " << frame << " x " << x << '\n';
    return out.str();
}

std::string WriteFile(const std::string& name, const std::string& bytes) {
    const std::filesystem::path path = fixtures::TempFile(name);
    fixtures::WriteFile(path, bytes);
    return path.string();
}

// A file whose lines end with LF only, padded so that its second 254-byte piece starts
// with an event.
std::string LfOnlyFile() {
    // These two lines take 14 + 12 = 26 bytes, so the padding is 254 - 26 - 1 = 227 hash signs
    // plus a line feed, and "y,3,320" begins at byte 254. The matching row expects apple 1 and
    // marker 3 alone: with no CR LF, what follows the first event of a piece is not read as an
    // event.
    std::string text = "a,1,32,64,0,0\nc,2,0,0,0,0\n";
    text += std::string(254 - text.size() - 1, '#') + "\n";
    return text + "y,3,320\na,4,32,64,0,0\n";
}

// The name also becomes the name of the file written for the case, and bytes holds the exact file
// content, so line ends must be spelled out in each row.
struct LoadCase {
    const char* name;
    std::string bytes;
    std::string expected;
};

const std::vector<LoadCase>& LoadCases() {
    // Apples are stored 32 left of and 64 above the point in the file: 200,300 becomes 168,236.
    // Clouds and markers keep their numbers. An "r" line sets the base added to later frames, so
    // after r,1000 the span 20:80 runs from 1020 to 1080, and r,0 brings the next apple back to
    // frame 100. A second marker on frame 1030 is dropped, while a second apple on frame 100 is
    // kept.
    static const std::vector<LoadCase> cases = {
        {"worked_example",
         "a,100,200,300,1.5,2\r\nr,1000\r\ne,20:80,320,0,0,3.25\r\nu,30,-200,40,0.5,0\r\n"
         "y,30,320\r\ny,30,400\r\nr,0\r\na,100,400,300,-1,2\r\n",
         "apple 100 end -1 at 168,236 speed 1.5,2\n"
         "apple 100 end -1 at 368,236 speed -1,2\n"
         "apple 1020 end 1080 at 288,-64 speed 0,3.25\n"
         "front cloud 1030 at -200,40 speed 0.5,0\n"
         "marker 1030 x 320\n"},
        {"upper_case_letter", "A,100,200,300,1,2\r\n", ""},
        {"blank_before_letter", " a,100,200,300,1,2\r\n", ""},
        {"blanks_after_commas", "a, 100, 200, 300, 1, 2\r\n", "apple 100 end -1 at 168,236 speed 1,2\n"},
        {"blank_before_comma", "a ,100,200,300,1,2\r\n", ""},
        {"apple_without_vy", "a,100,200,300,1\r\n", ""},
        {"timed_apple_without_vy", "e,100:200,300,400,1\r\n", "apple 100 end 200 at 268,336 speed 1,0\n"},
        {"point_in_integer_field", "a,100,200.5,300,1,2\r\n", ""},
        {"comma_for_colon", "e,100,200,300,400,1,2\r\n", ""},
        {"trailing_text_ignored", "c,5,10,20,1e1,-.5 drifting\r\n", "back cloud 5 at 10,20 speed 10,-0.5\n"},
        {"unfinished_exponent", "c,5,10,20,1e,2\r\n", ""},
        {"real_out_of_range", "c,5,10,20,1e999,2\r\n", ""},
        {"note_and_digit_lines", "m,10,hello\r\n5,a,b\r\n\r\n", ""},
        {"base_without_number", "r,500\r\nr\r\na,1,32,64,0,0\r\nr,x\r\na,2,32,64,0,0\r\n",
         "apple 501 end -1 at 0,0 speed 0,0\napple 502 end -1 at 0,0 speed 0,0\n"},
        {"base_replaces_not_adds", "r,1000\r\nr,-50\r\na,100,32,64,0,0\r\n", "apple 50 end -1 at 0,0 speed 0,0\n"},
        {"same_frame_keeps_line_order", "c,7,1,0,0,0\r\nu,7,2,0,0,0\r\nc,7,3,0,0,0\r\n",
         "back cloud 7 at 1,0 speed 0,0\nfront cloud 7 at 2,0 speed 0,0\nback cloud 7 at 3,0 speed 0,0\n"},
        {"negative_frames", "a,-5,32,64,0,0\r\ny,-3,10\r\n", "apple -5 end -1 at 0,0 speed 0,0\nmarker -3 x 10\n"},
        {"end_not_after_start", "e,100:100,32,64,0,1\r\n", "apple 100 end 100 at 0,0 speed 0,1\n"},
        {"last_line_without_line_end", "y,9,99", "marker 9 x 99\n"},
        {"empty_file", "", ""},
        {"lf_only_pieces", LfOnlyFile(), "apple 1 end -1 at 0,0 speed 0,0\nmarker 3 x 320\n"},
        {"largest_start_frame", "a,2147483647,32,64,0,0\r\n", "apple 2147483647 end -1 at 0,0 speed 0,0\n"},
        {"number_beyond_int", "a,2147483648,32,64,0,0\r\nr,99999999999\r\ny,1,2\r\n", "marker 1 x 2\n"},
        {"start_frame_plus_base_overflows", "r,1\r\na,2147483647,32,64,0,0\r\nc,2147483647,0,0,0,0\r\n", ""},
        {"end_frame_plus_base_overflows", "r,-10\r\ne,0:-2147483647,32,64,0,0\r\n", ""},
        {"marker_frame_plus_base_overflows", "r,-2147483648\r\ny,-1,5\r\ny,0,6\r\n", "marker -2147483648 x 6\n"},
        {"coordinates_at_int_limits", "a,0,-2147483648,2147483647,0,0\r\n",
         "apple 0 end -1 at -2147483680,2147483583 speed 0,0\n"},
    };
    return cases;
}

// GoogleTest finds this overload by argument-dependent lookup and prints the short name for a
// parameter instead of a dump of its bytes.
void PrintTo(const LoadCase& loadCase, std::ostream* out) { *out << loadCase.name; }

class LoadEventListTest : public testing::TestWithParam<LoadCase> {};

TEST_P(LoadEventListTest, FillsTheTimetable) {
    EventList list;
    // Lines that give no event do not make the load fail: even an empty file must return true. The
    // temporary path string lives until the end of the full expression, so its c_str() stays valid
    // during the call.
    ASSERT_TRUE(ReadEventList(WriteFile(std::string(GetParam().name) + ".txt", GetParam().bytes).c_str(), list));
    EXPECT_EQ(Describe(list), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Files, LoadEventListTest, testing::ValuesIn(LoadCases()), fixtures::RowName());

TEST(ReadEventListTest, MissingFileReadsNothing) {
    EventList list;
    EXPECT_FALSE(ReadEventList(fixtures::TempFile("no_such_course.txt").string().c_str(), list));
    EXPECT_EQ(Describe(list), "");
}

TEST(ReadEventListTest, ReportsWhatEachLineGave) {
    const std::string path = WriteFile("report.txt",
                                       "# comment\r\na,1,32,64,0,0\r\na,1,32\r\nu,1,0,0,0,0\r\ny,1,5\r\ny,1,6\r\n"
                                       "r,3\r\nr\r\nm,1,hi\r\nr,2147483647\r\na,1,32,64,0,0\r\n");
    // Comparing the whole vector checks the line numbers, their order and that each line is
    // reported exactly once, including the comment and the refused lines.
    std::vector<std::pair<int, LineResult>> heard;
    EventList list;
    ReadEventList(path.c_str(), list,
                  [&](int number, std::string_view, LineResult result) { heard.emplace_back(number, result); });
    const std::vector<std::pair<int, LineResult>> expected = {
        {1, LineResult::Comment},
        {2, LineResult::Apple},
        {3, LineResult::TooFewFields},
        {4, LineResult::Cloud},
        {5, LineResult::Marker},
        {6, LineResult::DuplicateMarker},
        {7, LineResult::BaseFrame},
        {8, LineResult::BaseUnchanged},
        {9, LineResult::Note},
        {10, LineResult::BaseFrame},
        {11, LineResult::FrameOutOfRange},
    };
    EXPECT_EQ(heard, expected);
}

}  // namespace
