// The host's command vocabulary. Integer constants name the host's audio commands; string constants are
// command names (Java method names on the host's activity).
#pragma once

// Holds the numbers and names that the ClientIdeSystem senders take as commands. The names go to
// the host exactly as spelled here, odd spellings included, so changing one changes what the host
// receives. Some are also compared by content on the way out, to decide where a reply's callback
// is parked.
struct ClientIde {
    // The audio numbers run from 1 to 8 without a gap because AudioCommandName uses number - 1 as
    // an index: PlaySound is 2 and takes the second name in its table.
    static constexpr int PlayMusic = 1;
    static constexpr int PlaySound = 2;
    static constexpr int SetMusic = 3;
    static constexpr int SetSound = 4;
    static constexpr int StopMusic = 5;
    static constexpr int StopSound = 6;
    static constexpr int PauseMusic = 7;
    static constexpr int PauseSound = 8;

    static constexpr const char* Img = "CustomizeImg";
    static constexpr const char* Interstitial = "ADInterstitial";
    static constexpr const char* Video = "ADShowVideo";
    static constexpr const char* NativeNt = "ADShowNativeNt";
    static constexpr const char* Native = "ADShowNative";
    static constexpr const char* iconNative = "showIconNavtive";
    static constexpr const char* HideNative = "ADHideNative";
    static constexpr const char* Quit = "ADShowQuit";
    static constexpr const char* MoreExciting = "ADShowMoreExciting";
    static constexpr const char* Yscl = "YinSiZhengCe";
    static constexpr const char* YsclVal = "YinSiZhengCeVal";
    static constexpr const char* Alert = "ADShowAlert";
    static constexpr const char* Toast = "ADShowTost";
    // These must stay "Test" plus the plain name, since the senders build them that way from the
    // test flag: "ADShowVideo" becomes "TestADShowVideo", which the video rule then looks for.
    static constexpr const char* TestNative = "TestADShowNative";
    static constexpr const char* TestInterstitial = "TestADInterstitial";
    static constexpr const char* TestVideo = "TestADShowVideo";
    static constexpr const char* Ready = "onReady";
    static constexpr const char* ChannelInfo = "onChannelInfo";
    static constexpr const char* Logout = "onLogout";
    static constexpr const char* ABPath = "onAbPath";
    static constexpr const char* ReqOperate = "onReqOperate";
    static constexpr const char* onSideBar = "onShowSideCardView";
    static constexpr const char* onInit = "onInit";
    static constexpr const char* EnterGame = "onEnterGame";
    static constexpr const char* vibShort = "onVibrateShort";
    static constexpr const char* vibLong = "onVibrateLong";
    // A yes/no request sent with one of these three names is answered through callBool, not
    // through callMsg or callFail.
    static constexpr const char* hasShortcut = "onHasShortcutInstalled";
    static constexpr const char* installShortcut = "onInstallShortcut";
    static constexpr const char* isShortcut = "isStartupByShortcut";
};
