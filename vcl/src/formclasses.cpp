// The classes a form file may name, with their published properties.
#include "vcl/buttons.h"
#include "vcl/comctrls.h"
#include "vcl/extctrls.h"
#include "vcl/formfile.h"
#include "vcl/imglist.h"
#include "vcl/menus.h"
#include "vcl/mplayer.h"

// Each list gives the identifiers a form file may write for values of that type. Names that share
// a prefix, such as the bs names of four types, stay apart in their own lists.
VCL_ENUM_NAMES(TAlign, alNone, alTop, alBottom, alLeft, alRight, alClient);
// TPanel::Paint indexes its DT_LEFT, DT_RIGHT, DT_CENTER table by TAlignment, in the order listed
// here.
VCL_ENUM_NAMES(TAlignment, taLeftJustify, taRightJustify, taCenter);
VCL_ENUM_NAMES(TTextLayout, tlTop, tlCenter, tlBottom);
VCL_ENUM_NAMES(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin);
VCL_ENUM_NAMES(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
               poDesktopCenter, poMainFormCenter, poOwnerFormCenter);
VCL_ENUM_NAMES(TBorderIcon, biSystemMenu, biMinimize, biMaximize, biHelp);
VCL_ENUM_NAMES(TFontStyle, fsBold, fsItalic, fsUnderline, fsStrikeOut);
VCL_ENUM_NAMES(TFontPitch, fpDefault, fpVariable, fpFixed);
VCL_ENUM_NAMES(TPenStyle, psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame);
VCL_ENUM_NAMES(TBrushStyle, bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross,
               bsDiagCross);
VCL_ENUM_NAMES(TBevelShape, bsBox, bsFrame, bsTopLine, bsBottomLine, bsLeftLine, bsRightLine, bsSpacer);
// TBevel::Paint tests only for bsLowered; any other style draws raised.
VCL_ENUM_NAMES(TBevelStyle, bsLowered, bsRaised);
VCL_ENUM_NAMES(TShapeType, stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle);
// bvSpace reserves the bevel width without drawing anything (see PanelBevel).
VCL_ENUM_NAMES(TPanelBevel, bvNone, bvLowered, bvRaised, bvSpace);
VCL_ENUM_NAMES(TButtonLayout, blGlyphLeft, blGlyphRight, blGlyphTop, blGlyphBottom);
VCL_ENUM_NAMES(TTrackBarOrientation, trHorizontal, trVertical);
VCL_ENUM_NAMES(TTickMark, tmBottomRight, tmTopLeft, tmBoth);
VCL_ENUM_NAMES(TTickStyle, tsNone, tsAuto, tsManual);
VCL_ENUM_NAMES(TTransparentMode, tmAuto, tmFixed);

namespace {

// Classes that only serve as bases: form files may not create them.
template <class T, class Base>
void RegisterBase(const char* name, void (*properties)(TPropertyList<T>&)) {
  RegisterFormClass<T, Base>(name, properties);
  // The class is registered normally and then Create is cleared on the stored entry. The
  // const_cast is needed because FindFormClass returns a const pointer.
  const_cast<TClassInfo*>(FindFormClass(name))->Create = nullptr;
}

// Accepts one of the four charset identifiers, matched without regard to case. Any other value,
// number or identifier, goes to the generic int conversion. For example, Charset = default_charset
// gives DEFAULT_CHARSET, and Charset = 0 is read as the number 0.
int CharsetValue(const TFormValue& v) {
  static const struct {
    const char* name;
    int value;
  } charsets[] = {{"ANSI_CHARSET", ANSI_CHARSET}, {"DEFAULT_CHARSET", DEFAULT_CHARSET},
                  {"SYMBOL_CHARSET", SYMBOL_CHARSET}, {"OEM_CHARSET", OEM_CHARSET}};
  if (v.kind == TFormValue::Ident)
    for (auto& c : charsets)
      if (SameText(v.text, c.name)) return c.value;
  return vcl_detail::FromValue<int>::Get(v);
}

// Picture names: a resource of the program, or a file beside it.
template <class G>
void PictureSources(TPropertyList<G>& p) {
  // A resource that fails to load becomes an EFormValueError that names the resource.
  p.Custom("Resource", [](G* g, const TFormValue& v) {
    String name = vcl_detail::FromValue<String>::Get(v);
    try {
      g->LoadFromResourceName(ProgramInstance(), name);
    } catch (EInvalidGraphic&) {
      throw EFormValueError(Format("unknown picture resource %s", name.c_str()));
    }
  });
  p.Custom("FileName", [](G* g, const TFormValue& v) {
    // The name is joined directly onto ProgramFolder(); errors from LoadFromFile pass through
    // unchanged.
    g->LoadFromFile(ProgramFolder() + vcl_detail::FromValue<String>::Get(v));
  });
}

// Glyph is reached through TGlyphSettings, so T must derive from it; TSpeedButton and TBitBtn
// share this list.
template <class T>
void GlyphProperties(TPropertyList<T>& p) {
  p.Object("Glyph", &TGlyphSettings::Glyph)
      .Property("NumGlyphs", &T::SetNumGlyphs)
      .Property("Margin", &T::SetMargin)
      .Property("Spacing", &T::SetSpacing)
      .Property("Layout", &T::SetLayout);
}

}  // namespace

// Registers every class and property a form file can use. The persistent helper classes come
// first, then the control bases that cannot be created, then the graphic controls, the windowed
// controls and the non-visual components. Each base is registered before the classes that name it
// as Base.
void RegisterStandardFormClasses() {
  RegisterFormClass<TFont, TPersistent>("TFont", [](TPropertyList<TFont>& p) {
    // Charset is custom so that it can take the Windows charset names as well as numbers.
    p.Property("Name", &TFont::SetName)
        .Property("Height", &TFont::SetHeight)
        .Property("Size", &TFont::SetSize)
        .Color("Color", &TFont::SetColor)
        .Property("Style", &TFont::SetStyle)
        .Property("Pitch", &TFont::SetPitch)
        .Custom("Charset", [](TFont* f, const TFormValue& v) { f->SetCharset(CharsetValue(v)); });
  });
  RegisterFormClass<TPen, TPersistent>("TPen", [](TPropertyList<TPen>& p) {
    p.Color("Color", &TPen::SetColor).Property("Width", &TPen::SetWidth).Property("Style", &TPen::SetStyle);
  });
  RegisterFormClass<TBrush, TPersistent>("TBrush", [](TPropertyList<TBrush>& p) {
    p.Color("Color", &TBrush::SetColor).Property("Style", &TBrush::SetStyle);
  });
  RegisterFormClass<TStrings, TPersistent>("TStrings", [](TPropertyList<TStrings>& p) {
    p.Property("Strings", &TStrings::SetList);
  });
  // TPicture takes only the two picture sources; TBitmap adds transparency on top of them.
  RegisterFormClass<TPicture, TPersistent>("TPicture", PictureSources<TPicture>);
  RegisterFormClass<TBitmap, TPersistent>("TBitmap", [](TPropertyList<TBitmap>& p) {
    PictureSources(p);
    p.Property("Transparent", &TBitmap::SetTransparent).Color("TransparentColor", &TBitmap::SetTransparentColor);
  });

  // Tag is the only property every component shares here.
  RegisterBase<TComponent, TPersistent>("TComponent", [](TPropertyList<TComponent>& p) {
    p.Property("Tag", &TComponent::SetTag);
  });
  RegisterBase<TControl, TComponent>("TControl", [](TPropertyList<TControl>& p) {
    // The properties listed on TControl apply to every control class registered below it; Font is
    // reached as a nested object.
    p.Property("Left", &TControl::SetLeft)
        .Property("Top", &TControl::SetTop)
        .Property("Width", &TControl::SetWidth)
        .Property("Height", &TControl::SetHeight)
        .Property("ClientWidth", &TControl::SetClientWidth)
        .Property("ClientHeight", &TControl::SetClientHeight)
        .Property("Visible", &TControl::SetVisible)
        .Property("Enabled", &TControl::SetEnabled)
        .Property("Caption", &TControl::SetCaption)
        .Property("Text", &TControl::SetText)
        .Object("Font", &TControl::Font)
        .Property("ParentFont", &TControl::SetParentFont)
        .Color("Color", &TControl::SetColor)
        .Property("ParentColor", &TControl::SetParentColor)
        .Property("Hint", &TControl::SetHint)
        .Property("ShowHint", &TControl::SetShowHint)
        .Property("ParentShowHint", &TControl::SetParentShowHint)
        .Property("Align", &TControl::SetAlign)
        .Property("AutoSize", &TControl::SetAutoSize)
        .Event("OnClick", &TControl::OnClick)
        .Event("OnDblClick", &TControl::OnDblClick)
        .Event("OnMouseDown", &TControl::OnMouseDown)
        .Event("OnMouseUp", &TControl::OnMouseUp)
        .Event("OnMouseMove", &TControl::OnMouseMove);
  });
  // nullptr adds no properties beyond those inherited from the base.
  RegisterBase<TGraphicControl, TControl>("TGraphicControl", nullptr);
  // Key events and tab order belong only to windowed controls; graphic controls have no entries
  // for them.
  RegisterBase<TWinControl, TControl>("TWinControl", [](TPropertyList<TWinControl>& p) {
    p.Property("TabOrder", &TWinControl::SetTabOrder)
        .Property("TabStop", &TWinControl::SetTabStop)
        .Event("OnKeyPress", &TWinControl::OnKeyPress)
        .Event("OnKeyDown", &TWinControl::OnKeyDown)
        .Event("OnKeyUp", &TWinControl::OnKeyUp);
  });
  RegisterBase<TCustomControl, TWinControl>("TCustomControl", nullptr);
  // As a base, TForm has no Create, so a form file can set its properties but cannot create one.
  RegisterBase<TForm, TCustomControl>("TForm", [](TPropertyList<TForm>& p) {
    p.Property("BorderStyle", &TForm::SetBorderStyle)
        .Property("BorderIcons", &TForm::SetBorderIcons)
        .Property("Position", &TForm::SetPosition)
        .Property("PixelsPerInch", &TForm::SetPixelsPerInch)
        .Property("TextHeight", &TForm::SetTextHeight)
        .Event("OnCreate", &TForm::OnCreate)
        .Event("OnShow", &TForm::OnShow)
        .Event("OnHide", &TForm::OnHide)
        .Event("OnClose", &TForm::OnClose)
        .Event("OnCloseQuery", &TForm::OnCloseQuery)
        .Event("OnDestroy", &TForm::OnDestroy);
  });

  RegisterFormClass<TLabel, TGraphicControl>("TLabel", [](TPropertyList<TLabel>& p) {
    p.Property("Alignment", &TLabel::SetAlignment)
        .Property("Transparent", &TLabel::SetTransparent)
        .Property("WordWrap", &TLabel::SetWordWrap)
        .Property("Layout", &TLabel::SetLayout)
        .Property("ShowAccelChar", &TLabel::SetShowAccelChar);
  });
  // Transparent here runs TImage::SetTransparent, which passes the flag on to bitmap graphics
  // through PictureChanged.
  RegisterFormClass<TImage, TGraphicControl>("TImage", [](TPropertyList<TImage>& p) {
    p.Object("Picture", &TImage::Picture)
        .Property("Stretch", &TImage::SetStretch)
        .Property("Center", &TImage::SetCenter)
        .Property("Transparent", &TImage::SetTransparent);
  });
  RegisterFormClass<TBevel, TGraphicControl>("TBevel", [](TPropertyList<TBevel>& p) {
    p.Property("Shape", &TBevel::SetShape).Property("Style", &TBevel::SetStyle);
  });
  RegisterFormClass<TShape, TGraphicControl>("TShape", [](TPropertyList<TShape>& p) {
    p.Property("Shape", &TShape::SetShape).Object("Pen", &TShape::Pen).Object("Brush", &TShape::Brush);
  });
  RegisterFormClass<TPaintBox, TGraphicControl>("TPaintBox", [](TPropertyList<TPaintBox>& p) {
    p.Event("OnPaint", &TPaintBox::OnPaint);
  });
  RegisterFormClass<TSpeedButton, TGraphicControl>("TSpeedButton", [](TPropertyList<TSpeedButton>& p) {
    GlyphProperties(p);
    p.Property("Flat", &TSpeedButton::SetFlat).Property("Transparent", &TSpeedButton::SetTransparent);
  });
  RegisterFormClass<TMediaPlayer, TGraphicControl>("TMediaPlayer", [](TPropertyList<TMediaPlayer>& p) {
    p.Property("FileName", &TMediaPlayer::SetFileName);
  });

  RegisterFormClass<TButton, TWinControl>("TButton", [](TPropertyList<TButton>& p) {
    p.Property("ModalResult", &TButton::SetModalResult);
  });
  // TBitBtn inherits ModalResult from TButton and adds only the glyph settings.
  RegisterFormClass<TBitBtn, TButton>("TBitBtn", GlyphProperties<TBitBtn>);
  RegisterFormClass<TEdit, TWinControl>("TEdit", [](TPropertyList<TEdit>& p) {
    p.Property("MaxLength", &TEdit::SetMaxLength)
        .Property("PasswordChar", &TEdit::SetPasswordChar)
        .Property("ReadOnly", &TEdit::SetReadOnly)
        .Property("BorderStyle", &TEdit::SetBorderStyle)
        .Event("OnChange", &TEdit::OnChange);
  });
  RegisterFormClass<TCheckBox, TWinControl>("TCheckBox", [](TPropertyList<TCheckBox>& p) {
    p.Property("Checked", &TCheckBox::SetChecked).Property("Alignment", &TCheckBox::SetAlignment);
  });
  // TGroupBox adds no properties of its own but, unlike the bases, can be created.
  RegisterFormClass<TGroupBox, TCustomControl>("TGroupBox", nullptr);
  RegisterFormClass<TRadioGroup, TGroupBox>("TRadioGroup", [](TPropertyList<TRadioGroup>& p) {
    p.Object("Items", &TRadioGroup::Items)
        .Property("ItemIndex", &TRadioGroup::SetItemIndex)
        .Property("Columns", &TRadioGroup::SetColumns);
  });
  RegisterFormClass<TPanel, TCustomControl>("TPanel", [](TPropertyList<TPanel>& p) {
    p.Property("BevelInner", &TPanel::SetBevelInner)
        .Property("BevelOuter", &TPanel::SetBevelOuter)
        .Property("BevelWidth", &TPanel::SetBevelWidth)
        .Property("BorderWidth", &TPanel::SetBorderWidth)
        .Property("Alignment", &TPanel::SetAlignment);
  });
  // TPage::SetParent throws unless the parent is a TNotebook, so a page in a form file must sit
  // inside a notebook.
  RegisterFormClass<TPage, TCustomControl>("TPage", nullptr);
  RegisterFormClass<TNotebook, TCustomControl>("TNotebook", [](TPropertyList<TNotebook>& p) {
    // While loading, SetPageIndex stores the value without checks; TNotebook::Loaded later clamps
    // it and shows the page.
    p.Property("PageIndex", &TNotebook::SetPageIndex).Event("OnPageChanged", &TNotebook::OnPageChanged);
  });
  RegisterFormClass<TTrackBar, TWinControl>("TTrackBar", [](TPropertyList<TTrackBar>& p) {
    p.Property("Min", &TTrackBar::SetMin)
        .Property("Max", &TTrackBar::SetMax)
        .Property("Position", &TTrackBar::SetPosition)
        .Property("Frequency", &TTrackBar::SetFrequency)
        .Property("PageSize", &TTrackBar::SetPageSize)
        .Property("LineSize", &TTrackBar::SetLineSize)
        .Property("Orientation", &TTrackBar::SetOrientation)
        .Property("TickMarks", &TTrackBar::SetTickMarks)
        .Property("TickStyle", &TTrackBar::SetTickStyle)
        .Event("OnChange", &TTrackBar::OnChange);
  });
  RegisterFormClass<TAnimate, TWinControl>("TAnimate", [](TPropertyList<TAnimate>& p) {
    p.Property("FileName", &TAnimate::SetFileName)
        .Property("Active", &TAnimate::SetActive)
        .Property("StartFrame", &TAnimate::SetStartFrame)
        .Property("StopFrame", &TAnimate::SetStopFrame)
        .Property("Repetitions", &TAnimate::SetRepetitions)
        .Property("Center", &TAnimate::SetCenter)
        .Property("Transparent", &TAnimate::SetTransparent);
  });

  RegisterFormClass<TTimer, TComponent>("TTimer", [](TPropertyList<TTimer>& p) {
    // Neither setter starts the timer while loading; TTimer::Loaded starts it once all properties
    // are in.
    p.Property("Enabled", &TTimer::SetEnabled).Property("Interval", &TTimer::SetInterval).Event("OnTimer", &TTimer::OnTimer);
  });
  // TPopupMenu can be created but takes no properties beyond TComponent's Tag.
  RegisterFormClass<TPopupMenu, TComponent>("TPopupMenu", nullptr);
  RegisterFormClass<TMenuItem, TComponent>("TMenuItem", [](TPropertyList<TMenuItem>& p) {
    p.Property("Caption", &TMenuItem::SetCaption)
        .Property("Enabled", &TMenuItem::SetEnabled)
        .Property("Visible", &TMenuItem::SetVisible)
        .Property("Checked", &TMenuItem::SetChecked)
        .Event("OnClick", &TMenuItem::OnClick);
  });
  RegisterFormClass<TImageList, TComponent>("TImageList", [](TPropertyList<TImageList>& p) {
    p.Property("Width", &TImageList::SetWidth)
        .Property("Height", &TImageList::SetHeight)
        .Custom("Images.Resources", [](TImageList* list, const TFormValue& v) {
          std::vector<String> names = vcl_detail::FromValue<std::vector<String>>::Get(v);
          for (const String& n : names)
            if (!FindResourceA(ProgramInstance(), n.c_str(), MAKEINTRESOURCEA(2) /* RT_BITMAP */))
              throw EFormValueError(Format("unknown picture resource %s", n.c_str()));
          list->LoadResources(names);
        });
  });
}
