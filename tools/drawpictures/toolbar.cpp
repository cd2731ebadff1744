#include "pictures.h"
const std::vector<ToolbarImage> &toolbarImages() { static std::vector<ToolbarImage> v; return v; }
