// The form-file parser and loader: each syntax element, bindings, and the loud failures.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <memory>

#include <vcl/vcl.h>

namespace {

// Root form class for the loader. Label1 and Edit1 are filled only when kComponents is used, and
// form text names the two methods as OnClick and OnKeyPress values. LabelClick counts in clicks,
// and EditKeyPress zeroes every key.
class TLoadForm : public TForm {
public:
  explicit TLoadForm(TComponent* owner) : TForm(owner) {}
  TLabel* Label1 = nullptr;
  TEdit* Edit1 = nullptr;
  int clicks = 0;
  void LabelClick(TObject*) { ++clicks; }
  void EditKeyPress(TObject*, char& key) { key = 0; }
};

// Binds only the two handlers, so texts loaded with it may hold components of any name without any
// field being required.
const TFormBinding kHandlers[] = {
    VCL_HANDLER(TLoadForm, LabelClick),
    VCL_HANDLER(TLoadForm, EditKeyPress),
};

// Also binds Label1 and Edit1 by name. A text loaded with this table must hold both, with matching
// classes, as the binding failure tests show.
const TFormBinding kComponents[] = {
    VCL_COMPONENT(TLoadForm, Label1),
    VCL_COMPONENT(TLoadForm, Edit1),
    VCL_HANDLER(TLoadForm, LabelClick),
};

// Forms are released with Free. Through this deleter the unique_ptr in Load also frees the form
// when LoadFormFromText throws.
struct FreeForm {
  void operator()(TForm* f) const { f->Free(); }
};
using FormPtr = std::unique_ptr<TLoadForm, FreeForm>;

String Wrap(const char* body) {
  return String("object LoadForm: TLoadForm\n  Left = 0\n  ClientWidth = 300\n  ClientHeight = 200\n") + body +
         "end\n";
}

// N is deduced from the array, so the binding count handed to the loader always matches the table.
template <size_t N>
FormPtr Load(const String& text, const TFormBinding (&bindings)[N]) {
  FormPtr form(new TLoadForm(nullptr));
  LoadFormFromText(form.get(), text, bindings, N, "test.dfm");
  return form;
}

// A failed lookup is recorded with the component name, and whatever the cast gave is returned.
template <class T>
T* Find(TForm* form, const char* name) {
  T* c = dynamic_cast<T*>(form->FindComponent(name));
  EXPECT_NE(nullptr, c) << name;
  return c;
}

struct GoodCase {
  const char* what;
  const char* body;
  std::function<void(TLoadForm*)> check;
};

// Each GoodCase body is wrapped in the root form, loaded with kHandlers, and then its check runs
// on the loaded form.
class GoodFormTest : public ::testing::TestWithParam<GoodCase> {};

TEST_P(GoodFormTest, Loads) {
  FormPtr form = Load(Wrap(GetParam().body), kHandlers);
  GetParam().check(form.get());
}

const GoodCase kGoodCases[] = {
    {"numbers",
     "  object L: TLabel\n    Left = -12\n    Top = $1F\n    Tag = 7\n  end\n",
     [](TLoadForm* f) {
       // "$1F" is hex and reads as 31. A child of the root object gets the form both as parent and
       // as owner.
       auto* l = Find<TLabel>(f, "L");
       EXPECT_EQ(-12, l->Left());
       EXPECT_EQ(31, l->Top());
       EXPECT_EQ(7, l->Tag());
       EXPECT_EQ(f, l->Parent());
       EXPECT_EQ(f, l->Owner());
     }},
    {"strings",
     "  object A: TLabel\n    Caption = 'it''s'#39'x'\n  end\n"
     "  object B: TLabel\n    Caption = 'first ' +\n      'second'\n  end\n"
     "  object C: TLabel\n    Caption = #176'C'\n  end\n"
     "  object D: TLabel\n    Caption = ''\n  end\n",
     [](TLoadForm* f) {
       // Inside quotes '' is one quote, #39 adds another, and adjacent pieces join: 'it''s'#39'x'
       // becomes it's'x. A trailing + continues the string on the next line, and #176 gives the
       // single byte 0xB0.
       EXPECT_EQ(String("it's'x"), Find<TLabel>(f, "A")->Caption());
       EXPECT_EQ(String("first second"), Find<TLabel>(f, "B")->Caption());
       EXPECT_EQ(String("\xB0" "C"), Find<TLabel>(f, "C")->Caption());
       EXPECT_EQ(String(""), Find<TLabel>(f, "D")->Caption());
     }},
    {"sets, colours, booleans and enumerations",
     "  object L: TLabel\n    Font.Style = [fsBold, fsItalic]\n    Font.Color = $007FA2A2\n"
     "    Color = clBackground\n    Visible = False\n    Alignment = taRightJustify\n    Font.Height = -21\n"
     "    Font.Name = 'Arial'\n  end\n"
     "  object M: TLabel\n    Font.Style = []\n    Color = clLime\n  end\n",
     [](TLoadForm* f) {
       // clBackground is stored raw as 0x80000001, not resolved to an RGB value. Setting any Font
       // property leaves ParentFont false.
       auto* l = Find<TLabel>(f, "L");
       EXPECT_TRUE(l->Font()->Style().Contains(fsBold));
       EXPECT_TRUE(l->Font()->Style().Contains(fsItalic));
       EXPECT_FALSE(l->Font()->Style().Contains(fsUnderline));
       EXPECT_EQ(0x7FA2A2, l->Font()->Color());
       EXPECT_EQ(static_cast<TColor>(0x80000001), l->Color());
       EXPECT_FALSE(l->Visible());
       EXPECT_EQ(taRightJustify, l->Alignment());
       EXPECT_EQ(-21, l->Font()->Height());
       EXPECT_EQ(String("Arial"), l->Font()->Name());
       EXPECT_FALSE(l->ParentFont());
       EXPECT_TRUE(Find<TLabel>(f, "M")->Font()->Style().Empty());
       EXPECT_EQ(clLime, Find<TLabel>(f, "M")->Color());
     }},
    {"string lists and properties that wait for the children",
     "  object R: TRadioGroup\n    ItemIndex = 2\n    Items.Strings = (\n      'one'\n      'two'\n      'three')\n  end\n"
     "  object N: TNotebook\n    PageIndex = 1\n"
     "    object TPage\n      Caption = 'First'\n      object P1: TLabel\n      end\n    end\n"
     "    object TPage\n      Caption = 'Second'\n    end\n  end\n",
     [](TLoadForm* f) {
       // ItemIndex 2 and PageIndex 1 come before the items and pages they select, yet both take
       // effect. The loader applies them once the children exist.
       auto* r = Find<TRadioGroup>(f, "R");
       ASSERT_EQ(3, r->Items()->Count());
       EXPECT_EQ(String("three"), r->Items()->Strings(2));
       EXPECT_EQ(2, r->ItemIndex());
       auto* n = Find<TNotebook>(f, "N");
       EXPECT_EQ(1, n->PageIndex());
       EXPECT_EQ(String("Second"), n->ActivePage());
       EXPECT_EQ(String("First"), n->Pages()->Strings(0));
       // Only the page at PageIndex is visible, and P1, declared inside the first page, has that
       // page as its parent.
       EXPECT_FALSE(n->Page(0)->Visible());
       EXPECT_TRUE(n->Page(1)->Visible());
       EXPECT_EQ(n->Page(0), Find<TLabel>(f, "P1")->Parent());
     }},
    {"non-visual components and menus",
     "  object T: TTimer\n    Enabled = False\n    Interval = 250\n  end\n"
     "  object Menu: TPopupMenu\n    object Show1: TMenuItem\n      Caption = '&Show'\n      OnClick = LabelClick\n"
     "    end\n    object Close1: TMenuItem\n      Caption = '&Close'\n    end\n  end\n",
     [](TLoadForm* f) {
       // Items nested in the menu are owned by the form, not by the menu. OnClick on a nested item
       // binds to the form's handler, so Click raises clicks to 1.
       auto* t = Find<TTimer>(f, "T");
       EXPECT_FALSE(t->Enabled());
       EXPECT_EQ(250u, t->Interval());
       auto* m = Find<TPopupMenu>(f, "Menu");
       ASSERT_EQ(2, m->Items()->Count());
       EXPECT_EQ(String("&Close"), m->Items()->Items(1)->Caption());
       EXPECT_EQ(f, Find<TMenuItem>(f, "Show1")->Owner());
       m->Items()->Items(0)->Click();
       EXPECT_EQ(1, f->clicks);
     }},
    {"events and form properties",
     "  BorderStyle = bsNone\n  Caption = 'Velmora'\n  Color = clBtnFace\n  Position = poScreenCenter\n"
     "  object L: TLabel\n    OnClick = LabelClick\n  end\n"
     "  object E: TEdit\n    OnKeyPress = EditKeyPress\n    PasswordChar = '*'\n    MaxLength = 20\n  end\n",
     [](TLoadForm* f) {
       // Form-level properties sit before the children in the text. ClientWidth 300 comes from
       // Wrap.
       EXPECT_EQ(bsNone, f->BorderStyle());
       EXPECT_EQ(String("Velmora"), f->Caption());
       EXPECT_EQ(clBtnFace, f->Color());
       EXPECT_EQ(300, f->ClientWidth());
       auto* l = Find<TLabel>(f, "L");
       ASSERT_TRUE(l->OnClick != nullptr);
       l->Click();
       EXPECT_EQ(1, f->clicks);
       auto* e = Find<TEdit>(f, "E");
       char key = 'a';
       // The bound EditKeyPress zeroes the key through the reference, so 'a' comes back as 0.
       e->OnKeyPress(e, key);
       EXPECT_EQ(0, key);
       EXPECT_EQ('*', e->PasswordChar());
       EXPECT_EQ(20, e->MaxLength());
     }},
    {"design bounds and right-aligned auto-size",
     "  object L: TLabel\n    Left = 100\n    Top = 5\n    Width = 200\n    Height = 20\n"
     "    Alignment = taRightJustify\n    Caption = 'x'\n  end\n",
     [](TLoadForm* f) {
       // Design values keep the text's numbers, 100 and 200. Auto-size shrinks the label while
       // keeping its right edge at 100 + 200 = 300, even after a longer caption.
       auto* l = Find<TLabel>(f, "L");
       EXPECT_EQ(100, l->DesignLeft());
       EXPECT_EQ(200, l->DesignWidth());
       EXPECT_LT(l->Width(), 200);
       EXPECT_EQ(300, l->Left() + l->Width());
       l->SetCaption("a much longer caption");
       EXPECT_EQ(300, l->Left() + l->Width());
     }},
};

INSTANTIATE_TEST_SUITE_P(Syntax, GoodFormTest, ::testing::ValuesIn(kGoodCases));

// Fields are filled from the components with the same names. The root's class and name come from
// the header line.
TEST(FormBindingTest, BindsComponentsByNameWithAClassCheck) {
  FormPtr form = Load(Wrap("  object Label1: TLabel\n  end\n  object Edit1: TEdit\n  end\n"), kComponents);
  EXPECT_EQ(form->FindComponent("Label1"), form->Label1);
  EXPECT_EQ(form->FindComponent("Edit1"), form->Edit1);
  EXPECT_EQ(String("TLoadForm"), form->ClassName());
  EXPECT_EQ(String("LoadForm"), form->Name());
}

TEST(FormSyntaxTest, AUtf8MarkBeforeTheTextIsSkipped) {
  // The three bytes before the text are a UTF-8 byte order mark. Loading still succeeds and the
  // caption still decodes to 0xB0 'C'.
  FormPtr form = Load("\xEF\xBB\xBF" + Wrap("  object L: TLabel\n    Caption = #176'C'\n  end\n"), kHandlers);
  EXPECT_EQ(String("\xB0" "C"), Find<TLabel>(form.get(), "L")->Caption());
}

// Both forms share one owner and load the same text. The second gets "_1" appended to keep names
// unique under that owner.
TEST(FormBindingTest, ASecondInstanceOfAFormGetsAUniqueName) {
  TComponent* owner = new TComponent(nullptr);
  auto* first = new TLoadForm(owner);
  auto* second = new TLoadForm(owner);
  LoadFormFromText(first, Wrap(""), kHandlers, 2, "test.dfm");
  LoadFormFromText(second, Wrap(""), kHandlers, 2, "test.dfm");
  EXPECT_EQ(String("LoadForm"), first->Name());
  EXPECT_EQ(String("LoadForm_1"), second->Name());
  owner->Free();
}

struct BadCase {
  const char* what;
  const char* text;
  std::vector<const char*> mentions;
};

class BadFormTest : public ::testing::TestWithParam<BadCase> {};

// Every bad text must fail with EFormFileError whose message holds each listed fragment. A text
// that already starts with the root header is loaded as given, the rest are wrapped. Only
// "component binding" uses kComponents.
TEST_P(BadFormTest, FailsNamingFormComponentAndCulprit) {
  const BadCase& c = GetParam();
  try {
    // Pos is 1-based, so 1 means the text begins with the root header.
    String text = String(c.text).Pos("object LoadForm") == 1 ? String(c.text) : Wrap(c.text);
    if (String(c.what) == "component binding") Load(text, kComponents);
    else Load(text, kHandlers);
    FAIL() << "loaded: " << c.what;
  } catch (EFormFileError& e) {
    for (const char* m : c.mentions) EXPECT_GT(e.Message.Pos(m), 0) << c.what << ": " << e.Message.c_str();
  }
}

// The "component binding" row loads both components as TEdit, and the message must name Label1 and
// the wrong class TEdit.
const BadCase kBadCases[] = {
    {"class", "  object X1: TFoo\n  end\n", {"LoadForm", "X1", "unknown class TFoo"}},
    {"property", "  object L: TLabel\n    Captoin = 'x'\n  end\n", {"LoadForm", "L", "unknown property Captoin", "line 6"}},
    {"nested property", "  object L: TLabel\n    Font.Colour = clRed\n  end\n", {"L", "Font.Colour"}},
    {"enumeration", "  object L: TLabel\n    Alignment = taMiddle\n  end\n", {"L", "Alignment", "taMiddle"}},
    {"colour", "  object L: TLabel\n    Color = clPink\n  end\n", {"L", "clPink"}},
    {"set element", "  object L: TLabel\n    Font.Style = [fsBold, fsHeavy]\n  end\n", {"L", "fsHeavy"}},
    {"handler", "  object L: TLabel\n    OnClick = NoSuchHandler\n  end\n", {"LoadForm", "L", "NoSuchHandler"}},
    {"handler type", "  object E: TEdit\n    OnKeyPress = LabelClick\n  end\n", {"E", "LabelClick", "OnKeyPress"}},
    {"picture resource", "  object I: TImage\n    Picture.Resource = 'NoSuchPicture'\n  end\n", {"I", "NoSuchPicture"}},
    {"image list resource", "  object IL: TImageList\n    Images.Resources = ('NoSuchBitmap')\n  end\n", {"IL", "NoSuchBitmap"}},
    {"value kind", "  object L: TLabel\n    Left = 'x'\n  end\n", {"L", "Left"}},
    {"float for integer", "  object L: TLabel\n    Left = 1.5\n  end\n", {"L", "Left"}},
    {"duplicate name", "  object L: TLabel\n  end\n  object L: TLabel\n  end\n", {"L", "already exists"}},
    {"page outside a notebook", "  object TPage\n  end\n", {"LoadForm", "notebook"}},
    {"control in a timer", "  object T: TTimer\n    object L: TLabel\n    end\n  end\n", {"L", "TTimer"}},
    {"root class", "object LoadForm: TOtherForm\nend\n", {"TOtherForm"}},
    {"missing end", "object LoadForm: TLoadForm\n  object L: TLabel\n  end\n", {"end"}},
    {"unterminated string", "  object L: TLabel\n    Caption = 'abc\n  end\n", {"unterminated"}},
    {"binary data", "  object L: TLabel\n    Caption = {00FF}\n  end\n", {"binary"}},
    {"component binding", "  object Label1: TEdit\n  end\n  object Edit1: TEdit\n  end\n", {"Label1", "TEdit"}},
};

INSTANTIATE_TEST_SUITE_P(Failures, BadFormTest, ::testing::ValuesIn(kBadCases));

// Deep nesting ends in the parser's error, not in a stack overflow (which hangs the program
// under Wine); what real forms use stays well inside the bound.
TEST(FormSyntaxTest, NestingPastTheBoundIsRefused) {
  // Depth 20000 must be refused with the parser's nesting message. Depth 100 must load, because
  // the message check passes only when the message lacks that text.
  const struct {
    const char* what;
    int depth;
    bool refused;
  } cases[] = {{"objects", 20000, true}, {"lists", 20000, true}, {"objects", 100, false}, {"lists", 100, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.what) + " " + std::to_string(c.depth));
    std::string body;
    if (std::string(c.what) == "objects") {
      // Opens depth unnamed panels one inside another, then closes them all, inside the wrapped
      // root.
      for (int i = 0; i < c.depth; ++i) body += "object TPanel\n";
      for (int i = 0; i < c.depth; ++i) body += "end\n";
    } else {
      // Builds depth opening brackets followed by the same number of closing ones, nested as one
      // value.
      body = "  object IL: TImageList\n    Images.Resources = " + std::string(c.depth, '(') + std::string(c.depth, ')') +
             "\n  end\n";
    }
    try {
      Load(Wrap(body.c_str()), kHandlers);
      EXPECT_FALSE(c.refused);
    } catch (EFormFileError& e) {
      EXPECT_EQ(c.refused, e.Message.Pos("nest deeper than 256 levels") > 0) << e.Message.c_str();
    }
  }
}

// kComponents also expects Edit1, so a text holding only Label1 must fail and name the missing
// component.
TEST(FormBindingTest, AMissingComponentFailsLoudly) {
  try {
    Load(Wrap("  object Label1: TLabel\n  end\n"), kComponents);
    FAIL();
  } catch (EFormFileError& e) {
    EXPECT_GT(e.Message.Pos("Edit1"), 0) << e.Message.c_str();
  }
}

// LoadForm, given no text, must fail with a message naming the class in upper case, TLOADFORM.
TEST(FormResourceTest, AFormWithoutAResourceFailsLoudly) {
  FormPtr form(new TLoadForm(nullptr));
  try {
    LoadForm(form.get(), kHandlers);
    FAIL();
  } catch (EFormFileError& e) {
    EXPECT_GT(e.Message.Pos("TLOADFORM"), 0) << e.Message.c_str();
  }
}

}  // namespace
