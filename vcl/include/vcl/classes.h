// Objects, components and their ownership, events, string lists and file streams.
#pragma once

#include <windows.h>

#include <functional>
#include <type_traits>
#include <utility>
#include <vector>

#include "vcl/sysutils.h"

struct TPoint : POINT {
  TPoint() : POINT{0, 0} {}
  TPoint(int x, int y) : POINT{x, y} {}
};

struct TRect : RECT {
  TRect() : RECT{0, 0, 0, 0} {}
  TRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  TRect(const RECT& r) : RECT(r) {}
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
};

inline TPoint Point(int x, int y) { return TPoint(x, y); }
inline TRect Rect(int l, int t, int r, int b) { return TRect(l, t, r, b); }
inline TRect Bounds(int l, int t, int w, int h) { return TRect(l, t, l + w, t + h); }

enum TShiftStateItem { ssShift, ssAlt, ssCtrl, ssLeft, ssRight, ssMiddle, ssDouble };
typedef Set<TShiftStateItem, ssShift, ssDouble> TShiftState;
enum TMouseButton { mbLeft, mbRight, mbMiddle };

class TObject {
public:
  virtual ~TObject() = default;
  // The class's own name ("TLabel", "TMainForm"), taken from the dynamic type.
  String ClassName() const;
};

// Events: a bound closure (object + member function), or empty. Code may assign one
// (Timer->OnTimer = TNotifyEvent(this, &TForm1::Tick)), test it, compare it with null and call it.
class TEventBase {
public:
  virtual ~TEventBase() = default;
};

template <class... Args>
class TEvent : public TEventBase {
public:
  TEvent() = default;
  TEvent(std::nullptr_t) {}
  template <class T, class B, std::enable_if_t<std::is_base_of<B, T>::value, int> = 0>
  TEvent(T* object, void (B::*method)(Args...))
      : fn_([object, method](Args... a) { (object->*method)(std::forward<Args>(a)...); }) {}
  // Any callable, for tests and small glue code.
  template <class F, std::enable_if_t<!std::is_same<std::decay_t<F>, TEvent>::value &&
                                          !std::is_same<std::decay_t<F>, std::nullptr_t>::value &&
                                          std::is_invocable<F&, Args...>::value,
                                      int> = 0>
  TEvent(F f) : fn_(std::move(f)) {}

  explicit operator bool() const { return static_cast<bool>(fn_); }
  bool operator==(std::nullptr_t) const { return !fn_; }
  bool operator!=(std::nullptr_t) const { return static_cast<bool>(fn_); }
  void operator()(Args... a) const {
    if (fn_) fn_(std::forward<Args>(a)...);
  }

private:
  std::function<void(Args...)> fn_;
};

// The closure of an object's member function, typed by the member:
//   Timer->OnTimer = Closure(this, &TMainForm::StampTimerTimer);
template <class T, class B, class... Args>
TEvent<Args...> Closure(T* object, void (B::*method)(Args...)) {
  return TEvent<Args...>(object, method);
}

enum TCloseAction { caNone, caHide, caFree, caMinimize };

typedef TEvent<TObject*> TNotifyEvent;
typedef TEvent<TObject*, TMouseButton, TShiftState, int, int> TMouseEvent;
typedef TEvent<TObject*, TShiftState, int, int> TMouseMoveEvent;
typedef TEvent<TObject*, char&> TKeyPressEvent;
typedef TEvent<TObject*, WORD&, TShiftState> TKeyEvent;
typedef TEvent<TObject*, TCloseAction&> TCloseEvent;
typedef TEvent<TObject*, bool&> TCloseQueryEvent;

class TPersistent : public TObject {
public:
  // Copies Source into this object; classes that cannot take Source raise EConvertError.
  virtual void Assign(TPersistent* Source);
};

enum TComponentStateItem { csLoading, csReading, csWriting, csDestroying, csDesigning };
typedef Set<TComponentStateItem, csLoading, csDesigning> TComponentState;
enum TOperation { opInsert, opRemove };

// Components own the components created with them as owner and free them when they go.
// Free components with Free() (or let their owner do it); Free runs BeforeDestruction first.
class TComponent : public TPersistent {
public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const String& Name() const { return FName; }
  virtual void SetName(const String& value);
  int Tag() const { return FTag; }
  void SetTag(int value) { FTag = value; }
  TComponent* Owner() const { return FOwner; }
  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  TComponent* Components(int index) const;
  int ComponentIndex() const;
  TComponent* FindComponent(const String& name) const;
  const TComponentState& ComponentState() const { return FComponentState; }

  void InsertComponent(TComponent* component);
  void RemoveComponent(TComponent* component);
  void DestroyComponents();
  void Free();

  // Called once after a form file has set every property of every component.
  virtual void Loaded();
  // Runs right before the object is deleted through Free(): handlers still see a whole object.
  virtual void BeforeDestruction();
  // The form loader hands each nested object to the object it is nested in.
  virtual void SetParentComponent(TComponent* parent);
  virtual bool HasParent() const { return false; }

  // For the form loader only.
  void SetLoading(bool loading);

protected:
  virtual void Notification(TComponent* component, TOperation operation);
  TComponentState FComponentState;

private:
  String FName;
  int FTag = 0;
  TComponent* FOwner = nullptr;
  std::vector<TComponent*> FComponents;
};

// Ordered list of strings; OnChange fires after every change.
class TStrings : public TPersistent {
public:
  int Count() const { return static_cast<int>(FItems.size()); }
  String Strings(int index) const;
  void SetStrings(int index, const String& value);
  String operator[](int index) const { return Strings(index); }
  TObject* Objects(int index) const;
  void SetObjects(int index, TObject* object);
  int Add(const String& s);
  int AddObject(const String& s, TObject* object);
  void Insert(int index, const String& s);
  void Delete(int index);
  void Clear();
  int IndexOf(const String& s) const;
  String Text() const;
  void SetText(const String& text);
  void SetList(const std::vector<String>& items);
  void Assign(TPersistent* Source) override;
  void BeginUpdate() { ++FUpdateCount; }
  void EndUpdate();

  TNotifyEvent OnChange;

protected:
  virtual void Changed();

private:
  struct Item {
    String text;
    TObject* object;
  };
  Item& At(int index);
  const Item& At(int index) const;
  std::vector<Item> FItems;
  int FUpdateCount = 0;
};

typedef TStrings TStringList;

enum : unsigned short {
  fmOpenRead = 0x0000,
  fmOpenWrite = 0x0001,
  fmOpenReadWrite = 0x0002,
  fmShareExclusive = 0x0010,
  fmShareDenyWrite = 0x0020,
  fmShareDenyRead = 0x0030,
  fmShareDenyNone = 0x0040,
  fmCreate = 0xFFFF
};
enum TSeekOrigin { soFromBeginning, soFromCurrent, soFromEnd };

class TFileStream : public TObject {
public:
  // Raises EFOpenError "Cannot open file %s" (EFCreateError "Cannot create file %s" for fmCreate).
  TFileStream(const String& fileName, unsigned short mode);
  ~TFileStream() override;
  TFileStream(const TFileStream&) = delete;
  TFileStream& operator=(const TFileStream&) = delete;

  int Read(void* buffer, int count);
  int Write(const void* buffer, int count);
  void ReadBuffer(void* buffer, int count);
  void WriteBuffer(const void* buffer, int count);
  long long Seek(long long offset, TSeekOrigin origin);
  long long Size() const;
  long long Position() const;
  const String& FileName() const { return FFileName; }

private:
  HANDLE FHandle;
  String FFileName;
};
