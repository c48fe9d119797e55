// Form files: the text form format, the loader, and the tables that bind a form's components
// and handlers by name.
//
// A form class lists its components and handlers once, and loads its form file in its constructor:
//
//   static const TFormBinding MainFormBindings[] = {
//     VCL_COMPONENT(TMainForm, CPUClockLabel),
//     VCL_HANDLER(TMainForm, FormCreate),
//   };
//   TMainForm::TMainForm(TComponent* Owner) : TForm(Owner) { LoadForm(this, MainFormBindings); }
//
// Components and handlers named in the table must be public members of the form.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <typeindex>
#include <vector>

#include "vcl/forms.h"

// One value of a form file.
struct TFormValue {
  enum Kind { Integer, Float, Text, Ident, SetOf, List };
  Kind kind = Integer;
  long long integer = 0;
  double real = 0;
  String text;                     // Text and Ident
  std::vector<String> names;       // SetOf
  std::vector<TFormValue> items;   // List
  const char* KindName() const;
};

// A value that does not fit its property; the loader adds the form, component and line.
class EFormValueError : public Exception {
public:
  using Exception::Exception;
};

// Enumeration names for form files, in value order from 0: VCL_ENUM_NAMES(TAlign, alNone, alTop, ...)
template <class E>
struct EnumNames;
#define VCL_ENUM_NAMES(Enum, ...)                                 \
  template <>                                                     \
  struct EnumNames<Enum> {                                        \
    static const char* List() { return #__VA_ARGS__; }            \
  }

namespace vcl_detail {

const std::vector<std::string>& SplitNames(const char* list);
int EnumIndex(const char* list, const String& name, const char* typeName);

template <class V, class = void>
struct FromValue;

template <>
struct FromValue<int> {
  static int Get(const TFormValue& v);
};
template <>
struct FromValue<unsigned> {
  static unsigned Get(const TFormValue& v);
};
template <>
struct FromValue<bool> {
  static bool Get(const TFormValue& v);
};
template <>
struct FromValue<double> {
  static double Get(const TFormValue& v);
};
template <>
struct FromValue<char> {
  static char Get(const TFormValue& v);
};
template <>
struct FromValue<String> {
  static String Get(const TFormValue& v);
};
template <>
struct FromValue<std::vector<String>> {
  static std::vector<String> Get(const TFormValue& v);
};
template <class E>
struct FromValue<E, std::enable_if_t<std::is_enum<E>::value>> {
  static E Get(const TFormValue& v) {
    if (v.kind != TFormValue::Ident) throw EFormValueError(String("expected a name, got ") + v.KindName());
    return static_cast<E>(EnumIndex(EnumNames<E>::List(), v.text, typeid(E).name()));
  }
};
template <class E, int Min, int Max>
struct FromValue<Set<E, Min, Max>> {
  static Set<E, Min, Max> Get(const TFormValue& v) {
    if (v.kind != TFormValue::SetOf) throw EFormValueError(String("expected a set, got ") + v.KindName());
    Set<E, Min, Max> s;
    for (const String& n : v.names) s << static_cast<E>(EnumIndex(EnumNames<E>::List(), n, typeid(E).name()));
    return s;
  }
};

TColor ColorValue(const TFormValue& v);

template <class T, class B, class... Args>
bool BindHandler(T* form, void (B::*method)(Args...), TEventBase& event) {
  auto* e = dynamic_cast<TEvent<Args...>*>(&event);
  if (!e) return false;
  *e = TEvent<Args...>(form, method);
  return true;
}

template <class C>
bool BindComponent(C*& member, TComponent* component) {
  auto* c = dynamic_cast<C*>(component);
  if (!c) return false;
  member = c;
  return true;
}

}  // namespace vcl_detail

// Published properties of one class, as the loader sees them.
struct TClassInfo {
  struct Property {
    std::function<void(TPersistent*, const TFormValue&)> set;        // a value property
    std::function<TPersistent*(TPersistent*)> object;                 // a nested object (Font, Picture)
    std::type_index objectType = typeid(void);
    std::function<TEventBase&(TPersistent*)> event;                   // an event bound by handler name
  };
  String Name;
  const TClassInfo* Parent = nullptr;
  std::function<TComponent*(TComponent*)> Create;  // empty for classes only nested in others
  std::map<std::string, Property> Properties;      // by upper-case name
  const Property* Find(const String& name) const;
};

// Builds the property list of class T in a registration.
template <class T>
class TPropertyList {
public:
  explicit TPropertyList(TClassInfo& info) : info_(info) {}
  template <class C, class V>
  TPropertyList& Property(const char* name, void (C::*setter)(V)) {
    using Value = std::decay_t<V>;
    Add(name).set = [setter](TPersistent* o, const TFormValue& v) {
      (static_cast<T*>(o)->*setter)(vcl_detail::FromValue<Value>::Get(v));
    };
    return *this;
  }
  // A TColor property: colour names or numbers.
  template <class C>
  TPropertyList& Color(const char* name, void (C::*setter)(TColor)) {
    Add(name).set = [setter](TPersistent* o, const TFormValue& v) {
      (static_cast<T*>(o)->*setter)(vcl_detail::ColorValue(v));
    };
    return *this;
  }
  template <class C, class O>
  TPropertyList& Object(const char* name, O* (C::*getter)()) {
    auto& p = Add(name);
    p.object = [getter](TPersistent* o) -> TPersistent* { return (static_cast<T*>(o)->*getter)(); };
    p.objectType = typeid(O);
    return *this;
  }
  template <class C, class E>
  TPropertyList& Event(const char* name, E C::*field) {
    Add(name).event = [field](TPersistent* o) -> TEventBase& { return static_cast<T*>(o)->*field; };
    return *this;
  }
  TPropertyList& Custom(const char* name, std::function<void(T*, const TFormValue&)> set) {
    Add(name).set = [set](TPersistent* o, const TFormValue& v) { set(static_cast<T*>(o), v); };
    return *this;
  }

private:
  TClassInfo::Property& Add(const char* name) { return info_.Properties[String(name).UpperCase().str()]; }
  TClassInfo& info_;
};

namespace vcl_detail {
TClassInfo& NewClassInfo(const std::type_info& type, const std::type_info& parent, const char* name);
const TClassInfo* FindClassInfo(const std::type_index& type);
}  // namespace vcl_detail

// Registers class T (derived from Base) for form files. Components get a factory, so form files
// can name them; properties of Base and further up are inherited.
template <class T, class Base>
void RegisterFormClass(const char* name, void (*properties)(TPropertyList<T>&)) {
  TClassInfo& info = vcl_detail::NewClassInfo(typeid(T), typeid(Base), name);
  if constexpr (std::is_base_of<TComponent, T>::value && !std::is_abstract<T>::value)
    info.Create = [](TComponent* owner) -> TComponent* { return new T(owner); };
  TPropertyList<T> list(info);
  if (properties) properties(list);
}

// Registration at program start, from the class's own source file:
//   static TFormClassRegistration<TScrollMessage, TGraphicControl> reg("TScrollMessage", [](auto& p) {...});
template <class T, class Base>
struct TFormClassRegistration {
  TFormClassRegistration(const char* name, void (*properties)(TPropertyList<T>&)) {
    RegisterFormClass<T, Base>(name, properties);
  }
};

const TClassInfo* FindFormClass(const String& name);

struct TFormBinding {
  const char* Name;
  bool (*Component)(TForm* form, TComponent* component);  // false: the component has another class
  bool (*Handler)(TForm* form, TEventBase& event);         // false: the handler does not fit the event
  const char* Member = nullptr;  // the member a handler name binds to, when it has another name
};

#define VCL_COMPONENT(Form, Member)                                                              \
  TFormBinding {                                                                                 \
    #Member,                                                                                     \
        [](TForm* f, TComponent* c) { return vcl_detail::BindComponent(static_cast<Form*>(f)->Member, c); }, \
        nullptr                                                                                  \
  }
#define VCL_HANDLER(Form, Method)                                                               \
  TFormBinding {                                                                                \
    #Method, nullptr, [](TForm* f, TEventBase& e) {                                             \
      return vcl_detail::BindHandler(static_cast<Form*>(f), &Form::Method, e);                  \
    }                                                                                           \
  }

// A handler name of the form file bound to a member of another name, so that one member can
// serve a family of controls (it tells them apart by Sender).
#define VCL_HANDLER_AS(Form, Name, Method)                                                      \
  TFormBinding {                                                                                \
    #Name, nullptr,                                                                             \
        [](TForm* f, TEventBase& e) { return vcl_detail::BindHandler(static_cast<Form*>(f), &Form::Method, e); }, \
        #Method                                                                                 \
  }

// Loads the form file compiled into the program as the RCDATA resource named after the form's
// class (TMAINFORM for TMainForm). Raises EFormFileError naming form, component and the bad name.
void LoadForm(TForm* form, const TFormBinding* bindings, size_t count);
template <size_t N>
void LoadForm(TForm* form, const TFormBinding (&bindings)[N]) {
  LoadForm(form, bindings, N);
}
// The same from text (tests and tools); source names the text in messages.
void LoadFormFromText(TForm* form, const String& text, const TFormBinding* bindings, size_t count,
                      const String& source);
