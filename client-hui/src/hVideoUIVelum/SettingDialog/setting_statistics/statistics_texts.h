/*
 * Holds the wording that the statistics figures are put together from, as one shared object that
 * callers may change. ResetStatisticsTexts assigns defaults over that same object, so references
 * to it stay valid while their content changes.
 */
#pragma once
// The texts the statistics figures are composed with, process-wide. Each
// starts with its default; the controller's InitUI loads the translations.
#include <string>

struct CStatisticsTexts {
    std::string cores = "Cores: %d";
    std::string high = "High";
    std::string medium = "Medium";
    std::string send = "(send)";
    std::string receive = "(receive)";
    std::string wired = "Wired";
    std::string wifi = "Wi-Fi";
    std::string threeG = "3G";
    std::string ppp = "PPP";
    // Starts with a space so that it can be appended straight to another text.
    std::string e2eSuffix = " (End-to-End Encryption)";
    std::string onPremise = "You are connected to an on-premise data center.";
    // A replacement text must keep the same @ markers, as they are where names go in.
    std::string twoPlace = "You are connected to @1 via data centers in @2";
    std::string threePlace = "You are connected to @1 via data centers in @2 and @3";
    std::string namedOwner = "You are connected to the @1 in @2 via a data center controlled by @3.";
    // Needs no @3, unlike namedOwner, because the owner is already spelled out.
    std::string ownOwner =
        "You are connected to the @1 in @2 via a data center controlled by your Halvo account owner.";
    std::string direct = "Direct";
    std::string cloud = "Cloud";
    std::string hostOwner = "You are connected to a data center controlled by the host's account owner.";
    std::string globalOnPremise = "You are connected to the Halvo global network via an on-premise data center.";
    std::string namedHostOwner = "You are connected to a data center controlled by @1.";
};

CStatisticsTexts& StatisticsTexts();
// Back to the defaults.
void ResetStatisticsTexts();
