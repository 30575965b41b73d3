#pragma once
// The plan painted into an image as the plan window paints it, and a
// pixel-for-pixel comparison of two images for the GUI tests.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPoint>
#include <cstring>

#include "model/PlanScale.h"
#include "rendering/PlanPaint.h"
#include "rendering/PlanView.h"
#include "rendering/qt/QtCanvas.h"

// A full paint of the plan with its view's origin at origin, as the plan
// window runs it: the image cleared to the sheet's white, the canvas kept.
inline QImage PaintPlanImage(QtCanvas& canvas, QPoint origin, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(0xffffffff);
  QPainter painter(&image);
  canvas.Begin(&painter, origin);
  PaintFullPlan(canvas, ScreenPlanView(), SheetWidthPixels(), SheetHeightPixels());
  canvas.End();
  return image;
}

// How many pixels differ, and the first of them, for the failure message.

inline ::testing::AssertionResult SameImages(const QImage& expected, const QImage& actual) {
  if (expected.size() != actual.size()) return ::testing::AssertionFailure() << "sizes differ";
  const QImage a = expected.convertToFormat(QImage::Format_RGB32);
  const QImage b = actual.convertToFormat(QImage::Format_RGB32);
  int differing = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < a.height(); ++y) {
    const auto* rowA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* rowB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    if (std::memcmp(rowA, rowB, sizeof(QRgb) * static_cast<size_t>(a.width())) == 0) continue;
    for (int x = 0; x < a.width(); ++x)
      if (rowA[x] != rowB[x] && differing++ == 0) firstX = x, firstY = y;
  }
  if (differing == 0) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << differing << " pixels differ, the first at (" << firstX << ", " << firstY << "): " << std::hex
         << a.pixel(firstX, firstY) << " expected, " << b.pixel(firstX, firstY) << " drawn";
}
