#include "platform/win32/system/rarely_used_dlls.h"

namespace rarely_used {
namespace {

// The named function of a system DLL, loading the DLL the first time. The DLL stays loaded for
// the rest of the process (a loaded DLL is only counted again), so the address stays valid.
template <typename Function>
Function* Find(const char* dll, const char* name) {
  HMODULE module = ::LoadLibraryA(dll);
  if (module == nullptr) return nullptr;
  return reinterpret_cast<Function*>(reinterpret_cast<void*>(::GetProcAddress(module, name)));
}

}  // namespace

HINSTANCE ShellExecuteA(HWND window, LPCSTR verb, LPCSTR file, LPCSTR parameters, LPCSTR directory,
                        INT show) {
  auto* call = Find<decltype(::ShellExecuteA)>("shell32.dll", "ShellExecuteA");
  // Values up to 32 are ShellExecute's errors; this one is "out of memory or resources".
  if (call == nullptr) return reinterpret_cast<HINSTANCE>(static_cast<INT_PTR>(0));
  return call(window, verb, file, parameters, directory, show);
}

BOOL Shell_NotifyIconA(DWORD message, PNOTIFYICONDATAA data) {
  auto* call = Find<decltype(::Shell_NotifyIconA)>("shell32.dll", "Shell_NotifyIconA");
  return call != nullptr && call(message, data);
}

BOOL GetOpenFileNameA(LPOPENFILENAMEA dialog) {
  auto* call = Find<decltype(::GetOpenFileNameA)>("comdlg32.dll", "GetOpenFileNameA");
  return call != nullptr && call(dialog);
}

BOOL sndPlaySoundA(LPCSTR sound, UINT flags) {
  auto* call = Find<decltype(::sndPlaySoundA)>("winmm.dll", "sndPlaySoundA");
  return call != nullptr && call(sound, flags);
}

}  // namespace rarely_used
