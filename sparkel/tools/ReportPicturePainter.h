#pragma once

#include <QImage>
#include <QString>
#include <QStringList>

// The pictures of the plug-in's reports: the criticality faces (happy, neutral,
// sad), the sensor icons (Acoustic, HFCT, TEV, LRHR) and the footer's maker mark.
namespace ReportPicturePainter {

// Faces and sensor icons are drawn at the size the report builder scales them
// to, so they are never resampled on the way into a report.
constexpr int IconSize = 64;
// The footer mark, embedded in the default report layout.
constexpr int FooterWidth = 191;
constexpr int FooterHeight = 45;

QStringList iconNames();
QImage icon(const QString &name);
QImage footerMark();

} // namespace ReportPicturePainter
