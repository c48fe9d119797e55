/*
 * Holds its own copies of added bitmaps in a vector and draws them by index as FWidth × FHeight
 * cells.
 */
#include "vcl/imglist.h"

TImageList::TImageList(TComponent* AOwner) : TComponent(AOwner) {}

int TImageList::Add(TBitmap* image) {
  auto copy = std::make_unique<TBitmap>();
  // The list stores a copy, so the caller keeps its bitmap.
  copy->Assign(image);
  FImages.push_back(std::move(copy));
  return Count() - 1;
}

bool TImageList::GetBitmap(int index, TBitmap* bitmap) {
  if (index < 0 || index >= Count() || !bitmap) return false;
  // Resizes the target to one cell before drawing the image into its corner.
  bitmap->SetSize(FWidth, FHeight);
  Draw(bitmap->Canvas(), 0, 0, index);
  return true;
}

void TImageList::Draw(TCanvas* canvas, int x, int y, int index) {
  if (index < 0 || index >= Count()) return;
  TBitmap* image = FImages[index].get();
  // Copies only the top-left FWidth × FHeight part of the stored image; an out-of-range index
  // draws nothing.
  canvas->CopyRect(Bounds(x, y, FWidth, FHeight), image->Canvas(), Bounds(0, 0, FWidth, FHeight));
}

void TImageList::LoadResources(const std::vector<String>& names) {
  for (const String& name : names) {
    TBitmap b;
    b.LoadFromResourceName(ProgramInstance(), name);
    Add(&b);
  }
}
