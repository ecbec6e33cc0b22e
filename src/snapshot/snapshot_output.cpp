#include "snapshot/snapshot_output.h"

#include "canvas/picture_file.h"

namespace quil {

void CheckSnapshotOutput(const std::string& fileName) {
  CheckPictureFileWritable(fileName);
  PictureFormatOf(fileName);  // an unknown extension fails before anything is drawn
}

}  // namespace quil
