/* Helper of the run command, run under Wine beside the program: waits for Velmora's main
 * window, or asks it to close the way the tray menu does, so that the program releases its
 * library and the library removes the driver service.
 *
 *   velmora-window wait SECONDS   0 once the window is shown and answering; 2 when a message
 *                                 box of the program stands instead (its text is printed);
 *                                 1 when neither appeared in time
 *   velmora-window close          posts WM_CLOSE to the main window and closes the
 *                                 program's message boxes; 1 when there was nothing to close
 */
#include <windows.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static HWND MainWindow(void) { return FindWindowA("TMainForm", "Velmora"); }

/* A message box of the program: the standard dialog class with the program's title. */
static HWND MessageBoxWindow(void) { return FindWindowA("#32770", "Velmora"); }

static int Wait(int seconds) {
  DWORD start = GetTickCount();
  do {
    HWND main = MainWindow();
    DWORD_PTR ignored;
    /* Shown means the window's set-up, fan calibration included, is over; answering means
       its thread is back in the message loop. */
    if (main && IsWindowVisible(main) && SendMessageTimeoutA(main, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 2000, &ignored))
      return 0;
    HWND box = MessageBoxWindow();
    if (box && IsWindowVisible(box)) {
      char text[512] = "";
      GetDlgItemTextA(box, 0xFFFF, text, sizeof text);
      printf("%s\n", text);
      return 2;
    }
    Sleep(100);
  } while (GetTickCount() - start < (DWORD)seconds * 1000u);
  return 1;
}

static int Close(void) {
  int closed = 0;
  HWND box;
  /* A box that stands in the way is answered as its OK button would be. */
  for (int i = 0; i < 10 && (box = MessageBoxWindow()) != NULL; ++i) {
    PostMessageA(box, WM_CLOSE, 0, 0);
    closed = 1;
    Sleep(200);
  }
  HWND main = MainWindow();
  if (main) {
    PostMessageA(main, WM_CLOSE, 0, 0);
    closed = 1;
  }
  return closed ? 0 : 1;
}

int main(int argc, char** argv) {
  if (argc == 3 && strcmp(argv[1], "wait") == 0) return Wait(atoi(argv[2]));
  if (argc == 2 && strcmp(argv[1], "close") == 0) return Close();
  fprintf(stderr, "usage: velmora-window wait SECONDS | velmora-window close\n");
  return 3;
}
