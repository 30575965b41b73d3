#pragma once
// The seeds of project_file_fuzzer that the program's own writer and the
// tests' byte builders make: valid files of every layout, empty and with a
// few elements of each kind, each with the byte that picks its file name
// (fuzz/ProjectFileFuzzEntry.h). The older layouts that are the current
// file cut short are cut by the table of ProjectFileLayouts.h, so a new
// layout gives its seeds here too. The core tests open every seed (each
// must load whole, test_fuzz_regressions.cpp); fuzz/MakeFuzzSeeds.cpp
// writes them into a corpus.
#include <initializer_list>
#include <string>
#include <vector>

#include "ProjectFileBytes.h"
#include "ProjectFileLayouts.h"
#include "editing/ModelReset.h"
#include "files/ProjectFile.h"
#include "model/ElementLists.h"

struct FuzzSeed {
  std::string Name;        // "small-ytb"
  unsigned char Selector;  // the first byte of the fuzzing input
  std::vector<unsigned char> File;
};

namespace fuzz_seeds {

inline std::string Ints(std::initializer_list<int> values, bool nul) {
  Bytes b;
  for (int v : values) b.Int(v, 5);
  if (nul) b.Nul();
  return {b.data.begin(), b.data.end()};
}

inline void FillSomeElements() {
  for (int v = 0; v < VariantCount; ++v)
    for (int st = 0; st < StoreyCount; ++st) {
      Columns[v][st][0] = ColumnRecord{0, 3, 4, 1, 2, 0, 1, 2, 3, 2};
      ColumnCount[v][st] = 1;
      Walls[v][st][0] = WallRecord{};
      Walls[v][st][0].X2 = 4;
      Walls[v][st][0].PanelLeft = 3;
      Walls[v][st][0].Weight = 120.5;
      WallCount[v][st] = 1;
      RoofFloorRects[v][st][0] = RoofFloorRectRecord{0, 0, 0, 5, 5, 4, 0, 1800, 1, 600, 0.5, 100};
      RoofFloorRectCount[v][st] = 1;
      RoofFloorTriangles[v][st][0] = RoofFloorTriangleRecord{0, 0, 0, 5, 0, 0, 5, 2, 1, 600, 3, 2000, 0.2, 0};
      RoofFloorTriangleCount[v][st] = 1;
      FloorSpecRects[v][st][0] = FloorSpecRectRecord{0, 1, 1, 3, 3, 12 + 32 * 3};
      FloorSpecRectCount[v][st] = 1;
      TextLabels[v][st][0] = TextLabelRecord{0, 2, 2, 2, 2, u"居間 ２"};
      TextLabelCount[v][st] = 1;
      FreeLines[v][st][0] = FreeLineRecord{0, 1, 1, 2, 2, 0.1, -0.2, 0.3, 0.4, 2, 0xff};
      FreeLineCount[v][st] = 1;
      GableWalls[v][st][0] = GableWallRecord{0, 1, 0, 2, 0, 1, 1, 600, 0.5, 1.2};
      GableWallCount[v][st] = 1;
    }
}

inline std::vector<unsigned char> SmallYta() {
  OldProjectFile yta;
  yta.yta = true;
  yta.lines[0] = {Ints({0, 3, 4, 1, 2, 0, 1, 2, 2}, false)};
  std::string label = Ints({0, 2, 2, 2, 2}, false);
  label.append("\x8b\x8f\x8a\xd4 \x82\x51", 7);
  label.append(33, ' ');
  yta.lines[8] = {label};
  yta.lines[4] = {Ints({0, 0, 0, 5, 5, 4, 0}, false).append("1800.00")};
  yta.rectLoads = {"    1600.000  0.500"};
  yta.rectAddedLoads = {"100.000"};
  return yta.Build();
}

inline Yt8File SmallYt8Diagnosis() {
  Yt8File diagnosis;
  diagnosis.lines[Yt8Column][0] = {Ints({3, 4, 1, 2}, true)};
  diagnosis.lines[Yt8Wall][0] = {Ints({0, 0, 4, 0, 1, 267, 26, 27, 0, 19, 0}, true)};
  diagnosis.lines[Yt8SpecTriangle][0] = {Ints({0, 0, 4, 0, 0, 4, 1}, true)};
  std::string label = Ints({1, 1, 2, 2}, false);
  label.append(" \x8b\x8f\x8a\xd4 xyz", 9);
  label.append(22, '\0');
  diagnosis.lines[Yt8Label][0] = {label};
  std::string line = Ints({1, 1, 2, 2}, false);
  line.append("3     255");
  line.push_back('\0');
  diagnosis.lines[Yt8FreeLine][0] = {line};
  return diagnosis;
}

inline Yt8File SmallYt8Retrofit(const Yt8File& diagnosis) {
  Yt8File retrofit = diagnosis;
  retrofit.retrofit = true;
  retrofit.lines[Yt8Column][0] = {Ints({3, 4, 1, 2, 0}, true)};
  retrofit.lines[Yt8Wall][0] = {Ints({0, 0, 4, 0, 4, 2 * 128 + 27, 6, 7, 0, 2, 0, 0}, true)};
  retrofit.lines[Yt8SpecTriangle][0] = {Ints({0, 0, 4, 0, 0, 4, 547}, true)};
  std::string line = Ints({1, 1, 2, 2}, false);
  line.append("0.100  -0.200 0.300  0.400  3     255");
  line.push_back('\0');
  retrofit.lines[Yt8FreeLine][0] = {line};
  retrofit.lines[Yt8Spare12][0] = {Ints({1, 1, 2, 2, 7}, true)};
  retrofit.panelSymbols[0] = "  X1 ";
  retrofit.panelNames[0] = "\xca\xdf\xc8\xd9 two";
  return retrofit;
}

}  // namespace fuzz_seeds

// Resets the model for the start-up and leaves it holding the last seed's elements.
inline std::vector<FuzzSeed> BuiltFuzzSeeds() {
  using namespace fuzz_seeds;
  std::vector<FuzzSeed> seeds;
  ResetModel(ResetForStartUp);
  seeds.push_back({std::string("empty-") + kCurrentLayoutName, 0, WriteProjectFile()});
  FillSomeElements();
  const std::vector<unsigned char> small = WriteProjectFile();
  seeds.push_back({std::string("small-") + kCurrentLayoutName, 0, small});
  // The layouts that are the current file cut short, each from the same file.
  for (const CutLayout& layout : kCutLayouts)
    seeds.push_back({std::string("small-") + layout.Name, 0, CutToLayout(small, layout)});
  seeds.push_back({"small-yta", 0, SmallYta()});
  const Yt8File diagnosis = SmallYt8Diagnosis();
  seeds.push_back({"small-ty0", 1, diagnosis.Build()});
  seeds.push_back({"small-ty2", 2, SmallYt8Retrofit(diagnosis).Build()});
  return seeds;
}
