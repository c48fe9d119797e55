/* Harlox.SYS: the port-I/O kernel driver behind Velmora.dll. The kernel glue lives here;
 * the dispatch core (DriverCore.cpp) decides what a request does, and PortGuard.h which ports
 * and writes it serves, with the one case known and left as it is. */
#include <ntifs.h>

#include "DriverCore.h"

#define HARLOX_DEVICE_TYPE 0xA411 /* the device type of both control codes */

/* Held around every core call, because the guard and the simulated chip are shared state and the
   core is not reentrant. Core work therefore runs at DISPATCH_LEVEL. */
static KSPIN_LOCK g_lock; /* the core is not reentrant */

void HarloxPortIn(uint16_t port, uint8_t* value) { *value = READ_PORT_UCHAR((PUCHAR)(ULONG_PTR)port); }

void HarloxPortOut(uint16_t port, uint8_t value) { WRITE_PORT_UCHAR((PUCHAR)(ULONG_PTR)port, value); }

/* Gives whole milliseconds of the performance counter, wrapping at 32 bits. Below 1000 Hz the
   divisor falls back to 1 and raw ticks are returned; a non-positive frequency gives 0. */
uint32_t HarloxClockMs(void) {
  LARGE_INTEGER frequency;
  LARGE_INTEGER now = KeQueryPerformanceCounter(&frequency);
  if (frequency.QuadPart <= 0) return 0;
  return (uint32_t)(now.QuadPart / (frequency.QuadPart / 1000 ? frequency.QuadPart / 1000 : 1));
}

/* Stores the value and returns 1 only for a REG_DWORD of exactly four bytes; a missing value,
   another type or longer data gives 0 and leaves *value untouched. */
static int QueryDword(HANDLE key, PCWSTR name, uint32_t* value) {
  UNICODE_STRING u;
  union {
    KEY_VALUE_PARTIAL_INFORMATION info;
    UCHAR raw[sizeof(KEY_VALUE_PARTIAL_INFORMATION) + sizeof(ULONG)];
  } buffer;
  ULONG length = 0;
  RtlInitUnicodeString(&u, name);
  if (!NT_SUCCESS(ZwQueryValueKey(key, &u, KeyValuePartialInformation, &buffer, sizeof buffer, &length)) ||
      buffer.info.Type != REG_DWORD || buffer.info.DataLength != sizeof(ULONG)) {
    return 0;
  }
  RtlCopyMemory(value, buffer.info.Data, sizeof(ULONG));
  return 1;
}

/* The simulated chip's scenario comes from a key of our own, not the service key, which the
 * library deletes and recreates at every load. */
static void ReadStartValues(struct HarloxStartValues* v) {
  UNICODE_STRING path;
  OBJECT_ATTRIBUTES oa;
  HANDLE key;
  /* When the key is absent every has-flag stays 0, so the core keeps all scenario defaults. */
  RtlZeroMemory(v, sizeof *v);
  RtlInitUnicodeString(&path, L"\\Registry\\Machine\\" HARLOX_SIM_KEY_W);
  InitializeObjectAttributes(&oa, &path, OBJ_CASE_INSENSITIVE | OBJ_KERNEL_HANDLE, NULL, NULL);
  if (!NT_SUCCESS(ZwOpenKey(&key, KEY_READ, &oa))) return;
#define HARLOX_WIDE(text) L##text
/* Expands once per name in HARLOX_SIM_VALUES: reads the DWORD named like the field into that field
   and sets the matching has-flag to the result. */
#define HARLOX_QUERY(name) v->has##name = (uint8_t)QueryDword(key, HARLOX_WIDE(#name), &v->name);
  HARLOX_SIM_VALUES(HARLOX_QUERY)
#undef HARLOX_QUERY
#undef HARLOX_WIDE
  ZwClose(key);
}

/* Returns the status it completed with, so dispatch routines can return it directly; the IRP is
   not touched after completion. */
static NTSTATUS Complete(PIRP irp, NTSTATUS status, ULONG_PTR information) {
  irp->IoStatus.Status = status;
  irp->IoStatus.Information = information;
  IoCompleteRequest(irp, IO_NO_INCREMENT);
  return status;
}

/* Only Administrators and SYSTEM may open the device (SYSTEM's token holds Administrators). */
static BOOLEAN CallerIsAdmin(PIO_STACK_LOCATION stack) {
  PIO_SECURITY_CONTEXT context = stack->Parameters.Create.SecurityContext;
  PSECURITY_SUBJECT_CONTEXT subject;
  PACCESS_TOKEN token;
  BOOLEAN allowed;
  if (!context || !context->AccessState) return FALSE;
  subject = &context->AccessState->SubjectSecurityContext;
  SeLockSubjectContext(subject);
  /* An impersonating caller is judged by its client token, otherwise by its primary token; no
     token at all means refusal. */
  token = subject->ClientToken ? subject->ClientToken : subject->PrimaryToken;
  allowed = token && SeTokenIsAdmin(token);
  SeUnlockSubjectContext(subject);
  return allowed;
}

static NTSTATUS NTAPI OnCreate(PDEVICE_OBJECT device, PIRP irp) {
  (void)device;
  if (!CallerIsAdmin(IoGetCurrentIrpStackLocation(irp))) return Complete(irp, STATUS_ACCESS_DENIED, 0);
  return Complete(irp, STATUS_SUCCESS, 0);
}

static NTSTATUS NTAPI OnClose(PDEVICE_OBJECT device, PIRP irp) {
  (void)device;
  return Complete(irp, STATUS_SUCCESS, 0);
}

/* HARLOX_UNKNOWN_CODE and any value outside the enum both become STATUS_INVALID_DEVICE_REQUEST. */
static NTSTATUS ToStatus(enum HarloxResult r) {
  switch (r) {
    case HARLOX_OK: return STATUS_SUCCESS;
    case HARLOX_BAD_BUFFER: return STATUS_INVALID_BUFFER_SIZE;
    case HARLOX_REFUSED: return STATUS_ACCESS_DENIED;
    case HARLOX_PORT_FAILED: return STATUS_IO_DEVICE_ERROR;
    case HARLOX_UNKNOWN_CODE: break;
  }
  return STATUS_INVALID_DEVICE_REQUEST;
}

static NTSTATUS NTAPI OnDeviceControl(PDEVICE_OBJECT device, PIRP irp) {
  PIO_STACK_LOCATION stack = IoGetCurrentIrpStackLocation(irp);
  /* The core sets this to 0 first and to the record size only on success, so every failure returns
     no bytes. */
  uint32_t reply = 0;
  enum HarloxResult r;
  KIRQL irql;
  (void)device;
  KeAcquireSpinLock(&g_lock, &irql);
  r = HarloxCoreControl(stack->Parameters.DeviceIoControl.IoControlCode, irp->AssociatedIrp.SystemBuffer,
                        stack->Parameters.DeviceIoControl.InputBufferLength,
                        stack->Parameters.DeviceIoControl.OutputBufferLength, &reply);
  KeReleaseSpinLock(&g_lock, irql);
  /* Completion happens after the lock is released; Information carries the reply length. */
  return Complete(irp, ToStatus(r), reply);
}

static VOID NTAPI OnUnload(PDRIVER_OBJECT driver) {
  UNICODE_STRING link;
  RtlInitUnicodeString(&link, L"\\DosDevices\\Harlox");
  /* The link is removed before the device it names; the driver creates only one device. */
  IoDeleteSymbolicLink(&link);
  if (driver->DeviceObject) IoDeleteDevice(driver->DeviceObject);
}

NTSTATUS NTAPI DriverEntry(PDRIVER_OBJECT driver, PUNICODE_STRING registryPath) {
  UNICODE_STRING name;
  UNICODE_STRING link;
  PDEVICE_OBJECT device = NULL;
  struct HarloxStartValues start;
  NTSTATUS st;
  (void)registryPath;
  KeInitializeSpinLock(&g_lock);
  /* The core is started before the device exists, so no request can reach unstarted state. */
  ReadStartValues(&start);
  HarloxCoreStart(&start);
  RtlInitUnicodeString(&name, L"\\Device\\Harlox");
  RtlInitUnicodeString(&link, L"\\DosDevices\\Harlox");
  st = IoCreateDevice(driver, 0, &name, HARLOX_DEVICE_TYPE, 0, FALSE, &device);
  if (!NT_SUCCESS(st)) return st;
  st = IoCreateSymbolicLink(&link, &name);
  /* A failed link deletes the device again, so a failed load leaves nothing registered. */
  if (!NT_SUCCESS(st)) {
    IoDeleteDevice(device);
    return st;
  }
  /* The handlers are set only after both the device and the link exist. */
  driver->MajorFunction[IRP_MJ_CREATE] = OnCreate;
  driver->MajorFunction[IRP_MJ_CLOSE] = OnClose;
  driver->MajorFunction[IRP_MJ_DEVICE_CONTROL] = OnDeviceControl;
  driver->DriverUnload = OnUnload;
  return STATUS_SUCCESS;
}
