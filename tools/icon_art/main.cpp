// icon_art <res/icons dir>: draws the program's icons and writes them there:
//   128.ico  the program's icon, 32 x 32 and 16 x 16
//   133.ico  the options dialog's play button, 16 x 16
//   134.ico  the options dialog's browse button, 16 x 16
// The output is committed; the same program always writes the same bytes.
#include <cstdio>
#include <string>

#include "icon_file.h"
#include "shapes.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: icon_art <res/icons dir>\n");
    return 2;
  }
  const std::string dir = argv[1];
  const bool ok = WriteIconFile(dir + "/128.ico", {ProgramIcon(32), ProgramIcon(16)}) &&
                  WriteIconFile(dir + "/133.ico", {PlayIcon(16)}) &&
                  WriteIconFile(dir + "/134.ico", {FolderIcon(16)});
  if (!ok) std::fprintf(stderr, "icon_art: cannot write into %s\n", dir.c_str());
  return ok ? 0 : 1;
}
