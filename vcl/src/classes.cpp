/*
 * Holds the base services of the class library. TObject::ClassName names the runtime type and
 * caches the result per type. TComponent keeps an ownership tree: an owner lists what it owns,
 * sends notifications on insert and remove, and frees owned components from last to first when it
 * goes. TStrings holds text and object pairs and fires OnChange after each change, except while an
 * update count is open. TFileStream wraps a Win32 file handle: Read and Write report the byte
 * count, the Buffer variants raise on a short transfer, and Seek and Position return -1 on
 * failure.
 */
#include "vcl/classes.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <typeindex>

// Demangles the runtime type name, keeps only the part after the last "::", and caches the result
// per dynamic type; "vcl::TForm1" becomes "TForm1". When demangling fails, the raw type name is
// used.
String TObject::ClassName() const {
  // Never destroyed: forms freed at program exit still ask for class names.
  static auto& names = *new std::map<std::type_index, String>;
  std::type_index key(typeid(*this));
  auto it = names.find(key);
  if (it != names.end()) return it->second;
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(typeid(*this).name(), nullptr, nullptr, &status),
                                                   std::free);
  std::string name = status == 0 && demangled ? demangled.get() : typeid(*this).name();
  size_t colon = name.rfind("::");
  if (colon != std::string::npos) name = name.substr(colon + 2);
  return names[key] = String(name);
}

// The base version always throws. Overrides handle the sources they know and call this for any
// other, so Assign(nullptr) on a TStrings raises "Cannot assign a nil to a TStrings".
void TPersistent::Assign(TPersistent* Source) {
  String from = Source ? Source->ClassName() : String("nil");
  throw EConvertError(Format("Cannot assign a %s to a %s", from.c_str(), ClassName().c_str()));
}

TComponent::TComponent(TComponent* AOwner) {
  // The owner is told with opInsert while only the base part of this component is constructed, so
  // an owner's Notification must not rely on derived members of the new component.
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  // csDestroying comes first: it keeps RemoveComponent from notifying siblings during the
  // teardown, and it makes a later Free on this component return at once.
  FComponentState << csDestroying;
  DestroyComponents();
  // Only after the owned components are gone does the component leave its owner, whose other
  // components then receive opRemove.
  if (FOwner) FOwner->RemoveComponent(this);
}

void TComponent::SetName(const String& value) {
  // Setting the same name does nothing. Names are checked for uniqueness only among the owner's
  // components, case-insensitively through FindComponent; an empty name is never checked, and a
  // component without an owner takes any name.
  if (value == FName) return;
  if (FOwner && !value.IsEmpty()) {
    TComponent* other = FOwner->FindComponent(value);
    if (other && other != this)
      throw EComponentError(Format("A component named %s already exists", value.c_str()));
  }
  FName = value;
}

TComponent* TComponent::Components(int index) const {
  if (index < 0 || index >= ComponentCount()) throw ERangeError(Format("List index out of bounds (%d)", index));
  return FComponents[index];
}

int TComponent::ComponentIndex() const {
  // A component without an owner has no index, and gets -1.
  if (!FOwner) return -1;
  auto& list = FOwner->FComponents;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

TComponent* TComponent::FindComponent(const String& name) const {
  // An empty name never matches, even a component whose name is empty.
  if (name.IsEmpty()) return nullptr;
  for (TComponent* c : FComponents)
    if (SameText(c->FName, name)) return c;
  return nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
  // Moving to a new owner first removes the component from the old one, with that owner's
  // notifications, then appends it and sends opInsert.
  if (component->FOwner) component->FOwner->RemoveComponent(component);
  FComponents.push_back(component);
  component->FOwner = this;
  Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
  auto it = std::find(FComponents.begin(), FComponents.end(), component);
  // A component this owner does not hold is ignored, and nobody is notified.
  if (it == FComponents.end()) return;
  FComponents.erase(it);
  component->FOwner = nullptr;
  // Every other owned component may hold a reference to the one that goes.
  if (!FComponentState.Contains(csDestroying))
    for (TComponent* c : std::vector<TComponent*>(FComponents)) c->Notification(component, opRemove);
  Notification(component, opRemove);
}

// Frees from the last inserted to the first. Each component is removed before Free, so its
// destructor finds no owner and does not remove itself a second time.
void TComponent::DestroyComponents() {
  while (!FComponents.empty()) {
    TComponent* last = FComponents.back();
    RemoveComponent(last);
    last->Free();
  }
}

// A second Free, or a Free during destruction, returns at once. Owned components are destroyed
// before `delete`, while this object is still whole and virtual calls reach the derived class; the
// destructor then finds the list empty.
void TComponent::Free() {
  if (FComponentState.Contains(csDestroying)) return;
  BeforeDestruction();
  FComponentState << csDestroying;
  DestroyComponents();
  delete this;
}

// csLoading ends only here: SetLoading(false) clears csReading and leaves csLoading set until
// Loaded runs.
void TComponent::Loaded() { FComponentState >> csLoading; }
void TComponent::BeforeDestruction() {}
void TComponent::SetParentComponent(TComponent*) {}
void TComponent::Notification(TComponent*, TOperation) {}

void TComponent::SetLoading(bool loading) {
  if (loading) FComponentState << csLoading << csReading;
  else FComponentState >> csReading;
}

// ---- TStrings

TStrings::Item& TStrings::At(int index) {
  if (index < 0 || index >= Count()) throw ERangeError(Format("List index out of bounds (%d)", index));
  return FItems[index];
}

// The const version reuses the non-const one, so both share the same range check.
const TStrings::Item& TStrings::At(int index) const { return const_cast<TStrings*>(this)->At(index); }

String TStrings::Strings(int index) const { return At(index).text; }

void TStrings::SetStrings(int index, const String& value) {
  At(index).text = value;
  // Changing a text fires Changed, while SetObjects below changes an object without any
  // notification.
  Changed();
}

TObject* TStrings::Objects(int index) const { return At(index).object; }
void TStrings::SetObjects(int index, TObject* object) { At(index).object = object; }
int TStrings::Add(const String& s) { return AddObject(s, nullptr); }

int TStrings::AddObject(const String& s, TObject* object) {
  FItems.push_back({s, object});
  Changed();
  // The new item's index, which is always the last.
  return Count() - 1;
}

void TStrings::Insert(int index, const String& s) {
  // An index equal to Count() is allowed and appends the item.
  if (index < 0 || index > Count()) throw ERangeError(Format("List index out of bounds (%d)", index));
  FItems.insert(FItems.begin() + index, Item{s, nullptr});
  Changed();
}

void TStrings::Delete(int index) {
  // Called only for its range check, so a bad index raises before anything is erased.
  At(index);
  FItems.erase(FItems.begin() + index);
  Changed();
}

void TStrings::Clear() {
  // Clearing an empty list sends no change notification.
  if (FItems.empty()) return;
  FItems.clear();
  Changed();
}

int TStrings::IndexOf(const String& s) const {
  // Case-insensitive, and the first match wins.
  for (int i = 0; i < Count(); ++i)
    if (SameText(FItems[i].text, s)) return i;
  return -1;
}

// Every line ends with CR LF, the last one included: "a" and "b" give "a\r\nb\r\n".
String TStrings::Text() const {
  String r;
  for (auto& it : FItems) r += it.text + "\r\n";
  return r;
}

// Splits at CR, at LF or at the pair CR LF, and a break at the very end adds no empty line.
// Example: "a\r\n\r\nb" gives "a", "" and "b", while "a\n" gives just "a".
void TStrings::SetText(const String& text) {
  std::vector<String> lines;
  const std::string& s = text.str();
  size_t start = 0;
  while (start < s.size()) {
    size_t end = s.find_first_of("\r\n", start);
    if (end == std::string::npos) end = s.size();
    lines.push_back(String(s.substr(start, end - start)));
    if (end < s.size() && s[end] == '\r' && end + 1 < s.size() && s[end + 1] == '\n') ++end;
    start = end + 1;
  }
  SetList(lines);
}

// Replaces the whole list with one notification, and every object pointer is dropped.
void TStrings::SetList(const std::vector<String>& items) {
  FItems.clear();
  for (auto& s : items) FItems.push_back({s, nullptr});
  Changed();
}

void TStrings::Assign(TPersistent* Source) {
  if (auto* other = dynamic_cast<TStrings*>(Source)) {
    // Copies the texts together with the object pointers, so both lists then point at the same
    // objects.
    FItems = other->FItems;
    Changed();
    return;
  }
  TPersistent::Assign(Source);
}

void TStrings::EndUpdate() {
  // An EndUpdate with no open update is ignored. The change notification fires once, when the
  // count returns to zero.
  if (FUpdateCount > 0 && --FUpdateCount == 0) Changed();
}

void TStrings::Changed() {
  if (FUpdateCount == 0) OnChange(this);
}

// ---- TFileStream

TFileStream::TFileStream(const String& fileName, unsigned short mode) : FFileName(fileName) {
  // fmCreate creates the file or empties an existing one, opened for reading and writing with no
  // sharing.
  if (mode == fmCreate) {
    FHandle = CreateFileA(fileName.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    if (FHandle == INVALID_HANDLE_VALUE) throw EFCreateError(Format("Cannot create file %s", fileName.c_str()));
    return;
  }
  static const DWORD access[] = {GENERIC_READ, GENERIC_WRITE, GENERIC_READ | GENERIC_WRITE};
  static const DWORD share[] = {FILE_SHARE_READ | FILE_SHARE_WRITE, 0, FILE_SHARE_READ, FILE_SHARE_WRITE,
                                FILE_SHARE_READ | FILE_SHARE_WRITE};
  // The low two bits choose the access: 0 read, 1 write, 2 both, and 3 falls back to read.
  DWORD a = access[(mode & 3) < 3 ? (mode & 3) : 0];
  // Bits 4..7 index the share table, with 5 and above falling back to entry 0. Example: mode 0x22
  // opens for reading and writing and lets others only read.
  DWORD s = share[((mode & 0xF0) >> 4) < 5 ? ((mode & 0xF0) >> 4) : 0];
  FHandle = CreateFileA(fileName.c_str(), a, s, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (FHandle == INVALID_HANDLE_VALUE) throw EFOpenError(Format("Cannot open file %s", fileName.c_str()));
}

TFileStream::~TFileStream() { CloseHandle(FHandle); }

int TFileStream::Read(void* buffer, int count) {
  DWORD got = 0;
  // A count of zero or less, or a failed read, returns 0, the same as end of file.
  if (count <= 0 || !ReadFile(FHandle, buffer, static_cast<DWORD>(count), &got, nullptr)) return 0;
  return static_cast<int>(got);
}

int TFileStream::Write(const void* buffer, int count) {
  DWORD put = 0;
  if (count <= 0 || !WriteFile(FHandle, buffer, static_cast<DWORD>(count), &put, nullptr)) return 0;
  return static_cast<int>(put);
}

void TFileStream::ReadBuffer(void* buffer, int count) {
  // A single Read must deliver the whole count; a short read raises EReadError. A count of 0 never
  // raises.
  if (count != 0 && Read(buffer, count) != count) throw EReadError("Stream read error");
}

void TFileStream::WriteBuffer(const void* buffer, int count) {
  if (count != 0 && Write(buffer, count) != count) throw EWriteError("Stream write error");
}

long long TFileStream::Seek(long long offset, TSeekOrigin origin) {
  LARGE_INTEGER d, now;
  d.QuadPart = offset;
  static const DWORD how[] = {FILE_BEGIN, FILE_CURRENT, FILE_END};
  if (!SetFilePointerEx(FHandle, d, &now, how[origin])) return -1;
  return now.QuadPart;
}

long long TFileStream::Size() const {
  LARGE_INTEGER size;
  // Reports 0 when the size cannot be read.
  return GetFileSizeEx(FHandle, &size) ? size.QuadPart : 0;
}

// Found by seeking zero bytes from the current position, so it gives -1 when that seek fails.
long long TFileStream::Position() const { return const_cast<TFileStream*>(this)->Seek(0, soFromCurrent); }
