/*
 * Gives each colour token one compile-time constant whose value is a path of the form
 * group/group-name, so code that uses the constants has a misspelt token caught by the compiler,
 * while a typo inside a string here still compiles.
 */
#pragma once
// Colour tokens of the design system, as the names the toolkit resolves.
namespace hui {
// The part before the slash is repeated at the start of the part after it, as in
// text/text-neutral; a new entry has to keep both in step. Being inline, each constant is one
// object across all translation units that include the header.
inline constexpr const char* textStrongerNeutral = "text/text-stronger-neutral";
inline constexpr const char* textStrongNeutral = "text/text-strong-neutral";
inline constexpr const char* textNeutral = "text/text-neutral";
inline constexpr const char* textPrimary = "text/text-primary";
inline constexpr const char* textError = "text/text-error";
inline constexpr const char* textStrongPrimary = "text/text-strong-primary";
// The string has a hyphen before the digit that the identifier cannot show, so the text can't be
// derived from the capitals alone.
inline constexpr const char* textSupplementary1 = "text/text-supplementary-1";
inline constexpr const char* borderNeutral = "border/border-neutral";
inline constexpr const char* borderSubtleNeutral = "border/border-subtle-neutral";
inline constexpr const char* borderSubtlePrimary = "border/border-subtle-primary";
inline constexpr const char* fillDefault = "fill/fill-default";
inline constexpr const char* fillPrimary = "fill/fill-primary";
inline constexpr const char* fillSubtleNeutral = "fill/fill-subtle-neutral";
inline constexpr const char* fillGlobalPrimary = "fill/fill-global-primary";
inline constexpr const char* fillSubtlerNeutral = "fill/fill-subtler-neutral";
inline constexpr const char* fillSubtlerError = "fill/fill-subtler-error";
inline constexpr const char* borderSubtleError = "border/border-subtle-error";
inline constexpr const char* fillSubtlerWarning = "fill/fill-subtler-warning";
inline constexpr const char* fillWarning = "fill/fill-warning";
inline constexpr const char* fillSubtlerPrimary = "fill/fill-subtler-primary";
inline constexpr const char* fillContrarySubtlerTransparent = "fill/fill-contrary-subtler-transparent";
inline constexpr const char* bgDefault = "bg/bg-default";
inline constexpr const char* bgDarkerNeutral = "bg/bg-darker-neutral";
inline constexpr const char* fillColorRed = "fill/fill-color-red";
inline constexpr const char* fillColorBlue = "fill/fill-color-blue";
// Differs from fillColorBlue only by group: color/color-blue and fill/fill-color-blue are separate
// names.
inline constexpr const char* colorBlue = "color/color-blue";
inline constexpr const char* inverseGlobalDefault = "inverse/inverse-global-default";
inline constexpr const char* stateSubtleNeutralHover = "state/state-subtle-neutral-hover";
inline constexpr const char* stateSubtleNeutralPress = "state/state-subtle-neutral-press";
// Level meters.
inline constexpr const char* iconColorGreen = "icon/icon-color-green";
// Green, yellow and red each have an icon and a stroke entry, so renaming a level's colour means
// changing two strings.
inline constexpr const char* strokeColorGreen = "stroke/stroke-color-green";
inline constexpr const char* iconColorYellow = "icon/icon-color-yellow";
inline constexpr const char* strokeColorYellow = "stroke/stroke-color-yellow";
inline constexpr const char* iconColorRed = "icon/icon-color-red";
inline constexpr const char* strokeColorRed = "stroke/stroke-color-red";
}  // namespace hui
