// The Windows cue output under Wine: where its sound DLL comes from.
#include "SuonoWin32.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <filesystem>
#include <string>

// The cues' DLL is no known DLL, so the program does not import it: the first cue loads it, from
// the system folder.
TEST(SuonoWin32Test, TheFirstCueLoadsTheSoundDllFromTheSystemFolder) {
    ASSERT_EQ(GetModuleHandleW(L"winmm.dll"), nullptr) << "loaded before the first cue";
    SuonoWin32().Suona("C:\\velmora\\suoni\\no.wav");
    HMODULE winmm = GetModuleHandleW(L"winmm.dll");
    ASSERT_NE(winmm, nullptr);
    wchar_t percorso[MAX_PATH] = {}, sistema[MAX_PATH] = {};
    GetModuleFileNameW(winmm, percorso, MAX_PATH);
    GetSystemDirectoryW(sistema, MAX_PATH);
    EXPECT_EQ(_wcsicmp(percorso, (std::wstring(sistema) + L"\\winmm.dll").c_str()), 0)
        << std::filesystem::path(percorso).string();
}
