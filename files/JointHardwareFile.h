#pragma once
// The joint-hardware data file (".yd2", magic "yd2"), shared with the sibling
// product: 30 rows of name (66 bytes of UTF-16LE), symbol (19 bytes) and
// allowable tension ("%16li" of kN x 1000), 3034 bytes. The editor's load
// takes the rows only when the project file keeps them as the file has them
// (JointHardwareNotKept): its names hold 16 characters, not 33.
#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "files/ElementDataFile.h"
#include "model/ElementTables.h"

constexpr std::size_t JointHardwareFileSize = 3034;

// The file's bytes; empty when a tension is beyond its field (MilliOfValue).
std::vector<unsigned char> WriteJointHardwareFile(const JointHardwareRow (&rows)[JointHardwareTableRows]);
// Reads a whole file; rows is untouched unless the result is Read. A file
// is broken unless it has exactly the layout's length and every tension
// field is what "%16li" writes (a field shifted by an inserted or lost byte
// is not). A name ending in a lone high surrogate reads with U+FFFD in its
// place, as the project file's texts do.
DataFileRead ReadJointHardwareFile(std::span<const unsigned char> bytes,
                                   JointHardwareRow (&rows)[JointHardwareTableRows]);
// ReadDataFileBytes and ReadJointHardwareFile, for the tests: 読込 of the
// joint-hardware editor loads with LoadJointHardwareInto below.
DataFileRead LoadJointHardwareFile(const std::string& path, JointHardwareRow (&rows)[JointHardwareTableRows],
                                   ReadRefusal* refusal = nullptr);

// The values of a sound hardware data file that a project saved and opened
// again would not give back as the file has them, one line each
// (「金物 No.16 名称「…」：16 文字まで」): a tension that the editor would
// refuse (below 0, above 99999 kN, or with more decimals than the project
// file keeps), a name longer than the project file's 16 characters, a symbol
// longer than the 7 a row holds. Empty when every value is kept.
std::vector<std::string> JointHardwareNotKept(std::span<const unsigned char> bytes);
// LoadJointHardwareFile that takes the rows only when JointHardwareNotKept
// finds nothing; NotKept, with the values in notKept and rows untouched,
// when it does (TooLarge and CannotRead with *refusal as
// ReadDataFileBytes gives it).
DataFileRead LoadJointHardwareInto(const std::string& path, JointHardwareRow (&rows)[JointHardwareTableRows],
                                   std::vector<std::string>& notKept, ReadRefusal* refusal = nullptr);
