/*
 * Turns a form file's text into a live form. Parser first reads the whole text into a tree of Node
 * records, each holding its Property values, so a syntax error leaves the form untouched. Loader
 * then creates each child component through the class registry, sets its parent and applies its
 * properties. It also binds event handlers and member pointers named in the caller's TFormBinding
 * table. The registry maps C++ types and upper-cased class names to TClassInfo records, whose
 * Parent links let property lookup climb to base classes. FromValue and ColorValue convert parsed
 * values into property types, and Loader reports their EFormValueError with the form, component
 * and line.
 */
#include "vcl/formfile.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <memory>

#include "vcl/menus.h"

void RegisterStandardFormClasses();

namespace {

// ---- registry

struct Registry {
  // Owns every TClassInfo, one record per C++ type; registering the same type again reuses its
  // record.
  std::map<std::type_index, std::unique_ptr<TClassInfo>> byType;
  // Keyed by upper-cased class name, so lookups from a form file ignore case; the pointers point
  // into byType's records.
  std::map<std::string, TClassInfo*> byName;
};

Registry& TheRegistry() {
  // Heap-allocated and never deleted, so the registry is never destroyed and stays usable during
  // static destruction.
  static auto& registry = *new Registry;
  static bool standard = false;
  if (!standard) {
    // The flag is set before the call, so a nested call to TheRegistry during standard
    // registration returns the registry instead of registering again.
    standard = true;
    RegisterStandardFormClasses();
  }
  return registry;
}

// ---- parsing

struct Property {
  String name;
  TFormValue value;
  int line;
};

// One object block of the file: an optional component name, a class name, its properties in file
// order and its nested object blocks.
struct Node {
  String name;
  String className;
  int line = 0;
  std::vector<Property> properties;
  std::vector<std::unique_ptr<Node>> children;
};

class Parser {
public:
  Parser(const String& text, const String& source) : s_(text.str()), source_(source) {}

  std::unique_ptr<Node> ParseRoot() {
    // Editors may put a UTF-8 mark in front; the text itself is ANSI, other characters as #nnn.
    if (s_.compare(0, 3, "\xEF\xBB\xBF") == 0) pos_ = 3;
    Next();
    auto root = ParseObject();
    // Only blanks may follow the root object's end.
    if (tok_ != End) Fail("text after the root object's end");
    return root;
  }

private:
  enum Token { End, Name, Int, Real, Str, Sym };

  [[noreturn]] void Fail(const String& what) {
    throw EFormFileError(Format("%s, line %d: %s", source_.c_str(), line_, what.c_str()));
  }

  // Counts each newline it passes into nextLine_, so Next can stamp the following token with the
  // line where it starts.
  void SkipBlanks() {
    while (pos_ < s_.size()) {
      char c = s_[pos_];
      if (c == '\n') ++nextLine_;
      if (!isspace(static_cast<unsigned char>(c))) break;
      ++pos_;
    }
  }

  // Reads one #nnn decimal or #$hh hexadecimal character code; #65 and #$41 both give 65. Codes
  // above 255 are rejected, including the saturated result of strtol for overlong digit runs.
  int CharCode() {
    ++pos_;  // '#'
    int base = 10;
    if (pos_ < s_.size() && s_[pos_] == '$') base = 16, ++pos_;
    size_t start = pos_;
    // In base 10 only decimal digits qualify, so #12AB stops after 12 and leaves AB for the next
    // token.
    while (pos_ < s_.size() && isxdigit(static_cast<unsigned char>(s_[pos_])) &&
           (base == 16 || isdigit(static_cast<unsigned char>(s_[pos_]))))
      ++pos_;
    if (pos_ == start) Fail("a character code needs digits");
    long code = strtol(s_.substr(start, pos_ - start).c_str(), nullptr, base);
    if (code > 255) Fail(Format("character code %ld is not an ANSI character", code));
    return static_cast<int>(code);
  }

  void Next() {
    SkipBlanks();
    line_ = nextLine_;
    text_.clear();
    if (pos_ >= s_.size()) {
      tok_ = End;
      return;
    }
    char c = s_[pos_];
    // Names may contain dots, so a path such as Font.Color arrives as one Name token for
    // ApplyProperty to split.
    if (isalpha(static_cast<unsigned char>(c)) || c == '_') {
      size_t start = pos_;
      while (pos_ < s_.size() && (isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_' || s_[pos_] == '.'))
        ++pos_;
      text_ = s_.substr(start, pos_ - start);
      tok_ = Name;
    } else if (isdigit(static_cast<unsigned char>(c)) || c == '$' ||
               ((c == '-' || c == '+') && pos_ + 1 < s_.size() &&
                (isdigit(static_cast<unsigned char>(s_[pos_ + 1])) || s_[pos_ + 1] == '$'))) {
      // A sign belongs to a number only when a digit or '$' follows it; otherwise '+' or '-'
      // becomes a Sym token, which is how '+' joins strings.
      size_t start = pos_;
      if (c == '-' || c == '+') ++pos_;
      // A lone '$' with no hex digits still yields an Int token with the text "$", which
      // ParseValue rejects.
      if (s_[pos_] == '$') {
        ++pos_;
        while (pos_ < s_.size() && isxdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
        tok_ = Int;
      } else {
        while (pos_ < s_.size() && isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
        tok_ = Int;
        // A fraction or an exponent turns the token into Real: 12 stays Int, while 12.5 and 1E3
        // become Real.
        if (pos_ < s_.size() && s_[pos_] == '.') {
          tok_ = Real;
          ++pos_;
          while (pos_ < s_.size() && isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
        }
        if (pos_ < s_.size() && (s_[pos_] == 'e' || s_[pos_] == 'E')) {
          tok_ = Real;
          ++pos_;
          if (pos_ < s_.size() && (s_[pos_] == '-' || s_[pos_] == '+')) ++pos_;
          while (pos_ < s_.size() && isdigit(static_cast<unsigned char>(s_[pos_]))) ++pos_;
        }
      }
      text_ = s_.substr(start, pos_ - start);
    } else if (c == '\'' || c == '#') {
      // 'text', with '' for a quote and #nn codes, pieces written back to back.
      tok_ = Str;
      while (pos_ < s_.size() && (s_[pos_] == '\'' || s_[pos_] == '#')) {
        if (s_[pos_] == '#') {
          text_ += static_cast<char>(CharCode());
          continue;
        }
        ++pos_;
        for (;;) {
          // Strings may not span lines; a line break or the end of the text inside quotes fails.
          if (pos_ >= s_.size() || s_[pos_] == '\n') Fail("unterminated string");
          if (s_[pos_] == '\'') {
            if (pos_ + 1 < s_.size() && s_[pos_ + 1] == '\'') {
              text_ += '\'';
              pos_ += 2;
              continue;
            }
            ++pos_;
            break;
          }
          text_ += s_[pos_++];
        }
      }
    } else {
      // Any other character, such as '=', ':', '[' or '(', becomes a one-character symbol, so
      // text_[0] is always valid for Sym.
      tok_ = Sym;
      text_ = std::string(1, c);
      ++pos_;
    }
  }

  bool IsSym(char c) const { return tok_ == Sym && text_[0] == c; }
  bool IsWord(const char* w) const { return tok_ == Name && SameText(String(text_), w); }

  void Expect(char c) {
    if (!IsSym(c)) Fail(Format("'%c' expected", c));
    Next();
  }

  String TakeName(const char* what) {
    if (tok_ != Name) Fail(Format("%s expected", what));
    String n(text_);
    Next();
    return n;
  }

  // Objects and lists nest by recursion: a bound keeps a hostile or broken file from
  // exhausting the stack. Real forms nest a handful of levels.
  static constexpr int kMaxNesting = 256;
  // Raises depth_ for the lifetime of one recursive frame and lowers it on exit; the constructor
  // fails once the count passes kMaxNesting.
  class Nesting {
  public:
    explicit Nesting(Parser& p) : p_(p) {
      if (++p_.depth_ > kMaxNesting) p_.Fail(Format("objects and lists nest deeper than %d levels", kMaxNesting));
    }
    ~Nesting() { --p_.depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

  private:
    Parser& p_;
  };

  // Grammar: object [Name:] Class, then "Name = value" properties and nested object blocks in any
  // order, then end. Without a colon the first name is the class and the component stays unnamed.
  std::unique_ptr<Node> ParseObject() {
    Nesting nesting(*this);
    if (IsWord("inherited") || IsWord("inline")) Fail("inherited forms are not supported");
    if (!IsWord("object")) Fail("'object' expected");
    auto node = std::make_unique<Node>();
    node->line = line_;
    Next();
    String first = TakeName("object name or class");
    if (IsSym(':')) {
      Next();
      node->name = first;
      node->className = TakeName("class name");
    } else {
      node->className = first;
    }
    while (!IsWord("end")) {
      if (tok_ == End) Fail(Format("'end' of %s expected", node->className.c_str()));
      // Nested inherited or inline blocks go to ParseObject, which rejects them with a clear
      // message instead of reading them as property names.
      if (IsWord("object") || IsWord("inherited") || IsWord("inline")) {
        node->children.push_back(ParseObject());
        continue;
      }
      Property p;
      p.line = line_;
      p.name = TakeName("property name");
      Expect('=');
      p.value = ParseValue();
      node->properties.push_back(std::move(p));
    }
    Next();
    return node;
  }

  // Joins pieces, so 'abc' + 'def' gives abcdef; each '+' must be followed by another string
  // token.
  String ParseString() {
    std::string r = text_;
    Next();
    // A '+' joins the next piece, also across a line break.
    while (IsSym('+')) {
      Next();
      if (tok_ != Str) Fail("string expected after '+'");
      r += text_;
      Next();
    }
    return String(r);
  }

  TFormValue ParseValue() {
    TFormValue v;
    switch (tok_) {
      case Int: {
        std::string t = text_;
        // The sign is stripped first so that strtoull sees only digits; it is applied after the
        // 32-bit check.
        bool negative = t[0] == '-';
        if (t[0] == '-' || t[0] == '+') t.erase(0, 1);
        errno = 0;
        unsigned long long n = t[0] == '$' ? strtoull(t.c_str() + 1, nullptr, 16) : strtoull(t.c_str(), nullptr, 10);
        if (errno == ERANGE || t == "$" || n > 0xFFFFFFFFull) Fail(Format("number %s is out of range", text_.c_str()));
        // Hex spells a 32-bit pattern ($80000001 is a system colour); decimals must fit a signed int.
        long long value = t[0] == '$' ? static_cast<int32_t>(static_cast<uint32_t>(n)) : static_cast<long long>(n);
        // Examples: $80000001 becomes the int32 pattern -2147483647 and -5 becomes -5. 2147483648
        // passes the 32-bit check but fails the int check below, while -2147483648 is accepted.
        v.integer = negative ? -value : value;
        if (t[0] != '$' && (v.integer > INT_MAX || v.integer < INT_MIN))
          Fail(Format("number %s is out of range", text_.c_str()));
        v.kind = TFormValue::Integer;
        Next();
        return v;
      }
      case Real:
        v.kind = TFormValue::Float;
        v.real = strtod(text_.c_str(), nullptr);
        Next();
        return v;
      case Str:
        v.kind = TFormValue::Text;
        v.text = ParseString();
        return v;
      case Name:
        v.kind = TFormValue::Ident;
        v.text = text_;
        Next();
        return v;
      case Sym:
        break;
      case End:
        Fail("value expected");
    }
    if (IsSym('[')) {
      // An empty set [] and a trailing comma before ']' are both accepted.
      v.kind = TFormValue::SetOf;
      Next();
      while (!IsSym(']')) {
        v.names.push_back(TakeName("set element"));
        if (IsSym(',')) Next();
        else if (!IsSym(']')) Fail("',' or ']' expected");
      }
      Next();
      return v;
    }
    if (IsSym('(')) {
      // List items are separated only by blanks and may be lists themselves, so lists count toward
      // the nesting bound.
      Nesting nesting(*this);
      v.kind = TFormValue::List;
      Next();
      while (!IsSym(')')) {
        if (tok_ == End) Fail("')' expected");
        v.items.push_back(ParseValue());
      }
      Next();
      return v;
    }
    if (IsSym('{')) Fail("binary data is not supported; name pictures by resource or file");
    if (IsSym('<')) Fail("collections are not supported");
    Fail(Format("value expected, found '%s'", text_.c_str()));
  }

  std::string s_;
  String source_;
  size_t pos_ = 0;
  int line_ = 1, nextLine_ = 1;
  Token tok_ = End;
  std::string text_;
  int depth_ = 0;
};

// ---- loading

class Loader {
public:
  // bindings points to count entries, each naming a handler or a component member; the array is
  // only read.
  Loader(TForm* form, const TFormBinding* bindings, size_t count, const String& source)
      : form_(form), bindings_(bindings), count_(count), source_(source) {}

  // The root must name the form's own class. The form and each created component stay in loading
  // state until the whole tree and all bindings are applied; then Loaded runs on the children in
  // creation order, and on the form last.
  void Load(const Node& root) {
    // Set before anything can fail, so every message names the form.
    formName_ = root.name.IsEmpty() ? form_->ClassName() : root.name;
    if (!SameText(root.className, form_->ClassName()))
      Fail(root.name, root.line, Format("the form file is for class %s", root.className.c_str()));
    // The root's properties are looked up on TForm's registered class info, not on the form's
    // dynamic class.
    const TClassInfo* info = vcl_detail::FindClassInfo(typeid(TForm));
    form_->SetLoading(true);
    try {
      if (!root.name.IsEmpty()) form_->SetName(UniqueName(root.name));
      Apply(form_, info, root, formName_);
      if (auto* c = dynamic_cast<TControl*>(form_)) c->RememberDesignBounds();
      for (auto& child : root.children) LoadChild(*child, form_);
      BindComponents(root);
    } catch (...) {
      form_->Loaded();
      throw;
    }
    for (TComponent* c : loaded_) c->Loaded();
    form_->Loaded();
  }

private:
  [[noreturn]] void Fail(const String& component, int line, const String& what) {
    throw EFormFileError(Format("Form %s, component %s (%s line %d): %s", formName_.c_str(),
                                component.IsEmpty() ? "(unnamed)" : component.c_str(), source_.c_str(), line,
                                what.c_str()));
  }

  // A second instance of a form owned by the same owner is named Name_1, Name_2, ...
  String UniqueName(const String& name) {
    TComponent* owner = form_->Owner();
    if (!owner) return name;
    String candidate = name;
    // Loops while the candidate belongs to another component of the owner. If another form holds
    // Form1, Form1_1 is tried next, then Form1_2; a name held by this form is kept.
    for (int i = 1; owner->FindComponent(candidate) && owner->FindComponent(candidate) != form_; ++i)
      candidate = name + "_" + IntToStr(i);
    return candidate;
  }

  // Each component is created owned by the form, however deeply its block is nested; parent is the
  // enclosing block's component.
  void LoadChild(const Node& node, TComponent* parent) {
    const TClassInfo* info = FindFormClass(node.className);
    if (!info || !info->Create) Fail(node.name, node.line, Format("unknown class %s", node.className.c_str()));
    TComponent* c = info->Create(form_);
    c->SetLoading(true);
    loaded_.push_back(c);
    try {
      if (!node.name.IsEmpty()) c->SetName(node.name);
      c->SetParentComponent(parent);
    } catch (Exception& e) {
      Fail(node.name, node.line, e.Message);
    }
    if (auto* control = dynamic_cast<TControl*>(c)) {
      // An unset Parent after SetParentComponent means the parent could not take this kind of
      // child.
      if (!control->Parent())
        Fail(node.name, node.line, Format("a %s cannot lie on a %s", node.className.c_str(), parent->ClassName().c_str()));
    } else if (auto* item = dynamic_cast<TMenuItem*>(c)) {
      if (!item->Parent())
        Fail(node.name, node.line, Format("a menu item cannot lie on a %s", parent->ClassName().c_str()));
    }
    // Properties are applied after parenting, and design bounds are recorded after the properties,
    // so they reflect the file's values.
    Apply(c, info, node, node.name);
    if (auto* control = dynamic_cast<TControl*>(c)) control->RememberDesignBounds();
    for (auto& child : node.children) LoadChild(*child, c);
  }

  void Apply(TPersistent* object, const TClassInfo* info, const Node& node, const String& component) {
    for (const Property& p : node.properties) {
      try {
        ApplyProperty(object, info, p.name, p.name, p.value, component, p.line);
      } catch (EFormFileError&) {
        throw;
      } catch (Exception& e) {
        Fail(component, p.line, Format("%s: %s", p.name.c_str(), e.Message.c_str()));
      }
    }
  }

  // path is the whole dotted name as the file gives it, for messages.
  void ApplyProperty(TPersistent* object, const TClassInfo* info, const String& name, const String& path,
                     const TFormValue& value, const String& component, int line) {
    // A name registered as is, dots included, wins over splitting. A property that only exposes a
    // sub-object cannot take a value directly.
    if (const TClassInfo::Property* p = info->Find(name)) {
      if (p->set) return p->set(object, value);
      if (p->event) return BindEvent(p->event(object), path, value, component, line);
      Fail(component, line, Format("%s takes properties, not a value", path.c_str()));
    }
    // Otherwise the name is split at its first dot: for Font.Color the head is Font and the rest
    // is Color, applied to the sub-object with its own class info. Deeper paths recurse.
    int dot = name.Pos(".");
    if (dot > 0) {
      String head = name.SubString(1, dot - 1), rest = name.SubString(dot + 1, name.Length());
      const TClassInfo::Property* p = info->Find(head);
      if (p && p->object) {
        const TClassInfo* sub = vcl_detail::FindClassInfo(p->objectType);
        if (!sub) Fail(component, line, Format("%s has no published properties", head.c_str()));
        return ApplyProperty(p->object(object), sub, rest, path, value, component, line);
      }
    }
    Fail(component, line, Format("unknown property %s", path.c_str()));
  }

  // The value must be an identifier. The first binding that has a handler and matches that name,
  // ignoring case, is used; the handler returns false when it cannot fit this event's type.
  void BindEvent(TEventBase& event, const String& name, const TFormValue& value, const String& component, int line) {
    if (value.kind != TFormValue::Ident) Fail(component, line, Format("%s needs a handler name", name.c_str()));
    for (size_t i = 0; i < count_; ++i) {
      const TFormBinding& b = bindings_[i];
      if (!b.Handler || !SameText(b.Name, value.text)) continue;
      if (!b.Handler(form_, event))
        Fail(component, line, Format("handler %s does not fit %s", value.text.c_str(), name.c_str()));
      return;
    }
    Fail(component, line, Format("unknown handler %s", value.text.c_str()));
  }

  // Runs after every component exists. Each component binding must find a component of its name in
  // the form. Errors carry the root object's line.
  void BindComponents(const Node& root) {
    for (size_t i = 0; i < count_; ++i) {
      const TFormBinding& b = bindings_[i];
      if (!b.Component) continue;
      TComponent* c = form_->FindComponent(b.Name);
      if (!c) Fail(b.Name, root.line, "no component of that name in the form file");
      if (!b.Component(form_, c))
        Fail(b.Name, root.line, Format("the form file makes it a %s, which the form's member cannot hold",
                                       c->ClassName().c_str()));
    }
  }

  TForm* form_;
  const TFormBinding* bindings_;
  size_t count_;
  String source_;
  String formName_;
  // Components created by LoadChild, in creation order, for the final Loaded calls.
  std::vector<TComponent*> loaded_;
};

}  // namespace

const char* TFormValue::KindName() const {
  // Indexed by kind, so the table follows the order of TFormValue's kinds; two kinds both read as
  // "a number".
  static const char* const names[] = {"a number", "a number", "a string", "a name", "a set", "a list"};
  return names[kind];
}

// Names are stored and looked up upper-cased. The search starts at this class and follows Parent,
// so the most derived class's property of a given name wins.
const TClassInfo::Property* TClassInfo::Find(const String& name) const {
  std::string key = name.UpperCase().str();
  for (const TClassInfo* c = this; c; c = c->Parent) {
    auto it = c->Properties.find(key);
    if (it != c->Properties.end()) return &it->second;
  }
  return nullptr;
}

namespace vcl_detail {

// The parent is linked only if it is already registered; otherwise Parent stays null. A second
// type with the same name takes over the name lookup.
TClassInfo& NewClassInfo(const std::type_info& type, const std::type_info& parent, const char* name) {
  Registry& r = TheRegistry();
  auto& slot = r.byType[std::type_index(type)];
  if (!slot) slot = std::make_unique<TClassInfo>();
  slot->Name = name;
  auto parentIt = r.byType.find(std::type_index(parent));
  slot->Parent = parentIt != r.byType.end() ? parentIt->second.get() : nullptr;
  r.byName[String(name).UpperCase().str()] = slot.get();
  return *slot;
}

const TClassInfo* FindClassInfo(const std::type_index& type) {
  Registry& r = TheRegistry();
  auto it = r.byType.find(type);
  return it != r.byType.end() ? it->second.get() : nullptr;
}

// Caches by pointer, not text, so each distinct pointer is split once; two pointers to equal text
// get separate entries.
const std::vector<std::string>& SplitNames(const char* list) {
  static auto& cache = *new std::map<const char*, std::vector<std::string>>;
  auto it = cache.find(list);
  if (it != cache.end()) return it->second;
  std::vector<std::string> names;
  std::string s = list;
  size_t start = 0;
  // The <= keeps the last piece: "a,b" gives a and b, "a," gives a and an empty name, and an empty
  // list gives one empty name.
  while (start <= s.size()) {
    size_t comma = s.find(',', start);
    if (comma == std::string::npos) comma = s.size();
    names.push_back(String(s.substr(start, comma - start)).Trim().str());
    start = comma + 1;
  }
  // References into a std::map stay valid as entries are added, so the returned reference lasts.
  return cache[list] = names;
}

// Returns the zero-based position of the name in the list, ignoring case: "Red, Green" with
// "green" gives 1.
int EnumIndex(const char* list, const String& name, const char*) {
  const auto& names = SplitNames(list);
  for (size_t i = 0; i < names.size(); ++i)
    if (SameText(names[i], name)) return static_cast<int>(i);
  throw EFormValueError(Format("unknown value %s", name.c_str()));
}

int FromValue<int>::Get(const TFormValue& v) {
  if (v.kind != TFormValue::Integer) throw EFormValueError(String("expected a number, got ") + v.KindName());
  return static_cast<int>(v.integer);
}

unsigned FromValue<unsigned>::Get(const TFormValue& v) {
  // Negative values are rejected, including hex patterns with the top bit set.
  if (v.kind != TFormValue::Integer || v.integer < 0)
    throw EFormValueError(String("expected a number from 0 up, got ") + v.KindName());
  return static_cast<unsigned>(v.integer);
}

bool FromValue<bool>::Get(const TFormValue& v) {
  if (v.kind == TFormValue::Ident && SameText(v.text, "True")) return true;
  if (v.kind == TFormValue::Ident && SameText(v.text, "False")) return false;
  throw EFormValueError("expected True or False");
}

double FromValue<double>::Get(const TFormValue& v) {
  if (v.kind == TFormValue::Float) return v.real;
  if (v.kind == TFormValue::Integer) return static_cast<double>(v.integer);
  throw EFormValueError(String("expected a number, got ") + v.KindName());
}

char FromValue<char>::Get(const TFormValue& v) {
  // String indexes from 1, so text[1] is the only character; a number from 0 to 255 is taken as a
  // character code.
  if (v.kind == TFormValue::Text && v.text.Length() == 1) return v.text[1];
  if (v.kind == TFormValue::Integer && v.integer >= 0 && v.integer <= 255) return static_cast<char>(v.integer);
  throw EFormValueError("expected one character");
}

String FromValue<String>::Get(const TFormValue& v) {
  if (v.kind != TFormValue::Text) throw EFormValueError(String("expected a string, got ") + v.KindName());
  return v.text;
}

std::vector<String> FromValue<std::vector<String>>::Get(const TFormValue& v) {
  if (v.kind != TFormValue::List) throw EFormValueError(String("expected a list of strings, got ") + v.KindName());
  std::vector<String> r;
  for (const TFormValue& item : v.items) r.push_back(FromValue<String>::Get(item));
  return r;
}

TColor ColorValue(const TFormValue& v) {
  // Numbers pass through as colour values, so hex system-colour patterns work; identifiers go
  // through IdentToColor.
  if (v.kind == TFormValue::Integer) return static_cast<TColor>(v.integer);
  TColor c;
  if (v.kind == TFormValue::Ident && IdentToColor(v.text, c)) return c;
  if (v.kind == TFormValue::Ident) throw EFormValueError(Format("unknown colour %s", v.text.c_str()));
  throw EFormValueError(String("expected a colour, got ") + v.KindName());
}

}  // namespace vcl_detail

const TClassInfo* FindFormClass(const String& name) {
  Registry& r = TheRegistry();
  auto it = r.byName.find(name.UpperCase().str());
  return it != r.byName.end() ? it->second : nullptr;
}

void LoadFormFromText(TForm* form, const String& text, const TFormBinding* bindings, size_t count,
                      const String& source) {
  Parser parser(text, source);
  std::unique_ptr<Node> root = parser.ParseRoot();
  Loader(form, bindings, count, source).Load(*root);
}

void LoadForm(TForm* form, const TFormBinding* bindings, size_t count) {
  // The resource is named after the upper-cased class name and stored as RT_RCDATA.
  String resource = form->ClassName().UpperCase();
  HINSTANCE instance = ProgramInstance();
  HRSRC found = FindResourceA(instance, resource.c_str(), MAKEINTRESOURCEA(10) /* RT_RCDATA */);
  HGLOBAL data = found ? LoadResource(instance, found) : nullptr;
  const char* bytes = data ? static_cast<const char*>(LockResource(data)) : nullptr;
  if (!bytes)
    throw EFormFileError(Format("Form %s: the program holds no form file resource %s", form->ClassName().c_str(),
                                resource.c_str()));
  // The length comes from the resource size, so the data need not end in a zero byte; the resource
  // name serves as the source in messages.
  LoadFormFromText(form, String(bytes, static_cast<int>(SizeofResource(instance, found))), bindings, count, resource);
}
