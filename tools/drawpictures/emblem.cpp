#include "pictures.h"
QImage drawLogo() { QImage i(159,150,QImage::Format_ARGB32); i.fill(Qt::blue); return i; }
QImage drawProgramIcon(int size) { QImage i(size,size,QImage::Format_ARGB32); i.fill(Qt::blue); return i; }
