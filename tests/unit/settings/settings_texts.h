#pragma once

// The settings file that an OK with every default writes into a folder that had none: sixteen
// keys, sections in the write order.
inline constexpr char kDefaultSettingsFileText[] =
    "[SPEED]\r\nPlaySpeed:=1\r\n"
    "[GENERAL]\r\nAlwaysHint:=1\r\nMinimizeToTray:=0\r\nAlwaysOnTop:=1\r\n"
    "[DECK]\r\nCollapse:=1\r\nInPlace:=0\r\nRemoveHand:=0\r\n"
    "[AUTO-PLAY]\r\nAlwaysPlayAgain:=1\r\nPlayTime:=6\r\n"
    "[SOUND]\r\nPlaySoundOnStart2:=0\r\nSoundFile:=Norlith.wav\r\n"
    "[GAME]\r\nalways_nil=0\r\nalways_blind_nil=0\r\n"
    "[MULTIPLAYER]\r\nRobot:=1\r\nTram:=1\r\nCancel:=0\r\n";
