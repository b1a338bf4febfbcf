#include "Pictures.h"
namespace NS_KVX::ImageMaker {
QImage DrawStylePicture(const std::string&, QSize size) { QImage i(size, QImage::Format_RGB32); i.fill(Qt::gray); return i; }
QImage DrawScoreboardPicture(const std::string&, QSize size) { QImage i(size, QImage::Format_RGB32); i.fill(Qt::gray); return i; }
}
