/*
 * Builds one image for each pair of neighbouring points, then stretches and turns it to join them.
 * Changing width later needs a call to Draw; color is applied only in SetPoints.
 */
#include "ui/widgets/simple_ui_line.h"

#include <cmath>
#include <string>

void SimpleUILine::SetPoints(std::vector<Vec2> points) {
  for (const Handle<Image>& image : std::exchange(images_, {})) {
    if (image) image->node().DestroyNow();
  }
  points_ = std::move(points);
  const Handle<Node> parent = node().parent();
  // Starts at 1 because four points make three segments; none or one makes no segment.
  for (std::size_t number = 1; number < points_.size(); ++number) {
    Image& segment = Instantiate(*imagePrefab, *parent, node().name() + "Segment" + std::to_string(number));
    segment.SetColor(color);
    images_.emplace_back(segment);
  }
  Draw();
}

void SimpleUILine::Draw() {
  for (std::size_t i = 0; i < images_.size(); ++i) {
    const Vec2 run = points_.at(i + 1) - points_.at(i);
    Node& segment = images_[i]->node();
    segment.SetSizeDelta({run.Length(), width});
    // Pivoting on the middle of the left edge makes the segment turn about its starting point.
    segment.SetPivot({0, 0.5f});
    segment.SetRotation(std::atan2(run.y, run.x) * kDegreesPerRadian);
    segment.SetAnchoredPosition(points_[i]);
  }
}
