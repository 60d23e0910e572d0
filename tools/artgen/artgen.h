#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <QStringList>

namespace artgen {

// Each writer returns the repo-relative paths it wrote; an empty string in the
// list is never returned: failures throw std::runtime_error.
QStringList writeIcons(const QDir& repo);
QStringList writeLogo(const QDir& repo);
QStringList writeParks(const QDir& repo);

// Renders an SVG file to an ARGB image of exactly w x h pixels.
QImage renderSvg(const QString& svgPath, int w, int h, bool antialias = true);

// Saves an image and throws when that fails.
void savePng(const QImage& img, const QString& path);
void saveJpeg(const QImage& img, const QString& path, int quality);

}  // namespace artgen
