// A list of equally sized images.
#pragma once

#include <memory>

#include "vcl/graphics.h"

class TImageList : public TComponent {
public:
  explicit TImageList(TComponent* AOwner);
  int Width() const { return FWidth; }
  void SetWidth(int value) { FWidth = value; }
  int Height() const { return FHeight; }
  void SetHeight(int value) { FHeight = value; }
  int Count() const { return static_cast<int>(FImages.size()); }
  // Appends a copy of image; returns its index.
  int Add(TBitmap* image);
  void Clear() { FImages.clear(); }
  // Copies image index into bitmap (sized Width x Height); false for a bad index.
  bool GetBitmap(int index, TBitmap* bitmap);
  void Draw(TCanvas* canvas, int x, int y, int index);
  // BITMAP resources of the program, one image each (form files list them).
  void LoadResources(const std::vector<String>& names);

private:
  std::vector<std::unique_ptr<TBitmap>> FImages;
  int FWidth = 16, FHeight = 16;
};
