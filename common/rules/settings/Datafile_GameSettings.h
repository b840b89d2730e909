#pragma once
// The game-wide constants of settings.txt and the hex sector grid of a star
// system. One instance, Game_Settings, is created and loaded before a compile
// and only read afterwards.
//
// A sector (x, y) is named everywhere by its location code
// (y + 100) * 1000 + (x + 100); columns are hexagons, odd columns half a row
// further along y. Fields filled from key n of the settings file are named
// Setting_<n>; arrays are 1-based (element 0 unused).

#include "core/game/Global.h"
#include "core/lists/Lists_WordList.h"
#include "core/text/Text_Helpers.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct TSetting_Pair {
    int32_t First = 0;
    int32_t Second = 0;
};

struct TThreshold_Row {
    int32_t Limit = 0;
    int32_t Value_1 = 0;
    int32_t Value_2 = 0;
};

// Largest grid width or height: its bounds reach -100..100, the span in
// which location codes stay unique.
constexpr int32_t Max_Sector_Grid_Size = 201;

class TGame_Settings {
public:
    // Every field starts at its default; the grid and both tables start empty.
    TGame_Settings() = default;

    // --- location codes (all arithmetic raises EInt_Overflow past 32 bits)
    static int32_t Make_Location(int32_t X, int32_t Y);
    // Inverse of Make_Location for every X in -100..899 and Y >= -100.
    static int32_t Location_X(int32_t Code);
    static int32_t Location_Y(int32_t Code);

    // Centre of sector (X, Y) in system space: 1.5 * S * X across,
    // 2 * S * Y (+ S in odd columns) along, plus the origin; in Single precision.
    TVector3 Sector_To_Position(int32_t X, int32_t Y) const;
    TVector3 Location_To_Position(int32_t Code) const;
    TVector3 Get_Origin_Vector() const;

    // Hex distance in sectors; symmetric, 0 for equal sectors.
    static int32_t Sector_Distance(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
    static int32_t Location_Distance(int32_t Code_1, int32_t Code_2);

    // Numbering of the sectors of the bounds with a row stride of width + 1;
    // never above Sector_Count() - 1 for a sector inside the bounds.
    int32_t Sector_Index(int32_t X, int32_t Y) const;
    int32_t Sector_Count() const;

    // Inside the bounds and with its centre within System_Radius of the
    // (truncated) origin.
    bool Is_Sector_In_System(int32_t X, int32_t Y) const;
    // Bounds from the grid width and height: -(w div 2) .. w div 2.
    void Derive_Sector_Bounds();
    // Stores Is_Sector_In_System for every sector of the bounds. A grid width
    // or height outside 0..Max_Sector_Grid_Size raises ERange_Error and leaves
    // the grid empty.
    void Build_Sector_Grid();
    // 1 inside the system, 0 outside it or outside the bounds.
    uint8_t Get_Grid_Value(int32_t X, int32_t Y) const;
    uint8_t Get_Grid_Value_At_Location(int32_t Code) const;

    // text (50, 6) + "x, y)" and "(x, y)".
    std::string Get_Location_Text(int32_t Code) const;
    static std::string Get_Location_Coordinates_Text(int32_t Code);

    // Value_1 (Value_2) of the first row whose Limit >= V; 100 when none.
    int32_t Lookup_Threshold_Value_1(int32_t V) const;
    int32_t Lookup_Threshold_Value_2(int32_t V) const;

    // Pair_Count := N, the pairs 1..N set to (0, 0); a negative N raises ERange_Error.
    void Set_Pair_Count(int32_t N);
    // Ignored for an index outside 1..Pair_Count.
    void Set_Pair(int32_t I, int32_t First, int32_t Second);

    int32_t Pair_Count = 0;
    std::vector<TSetting_Pair> Pair_Table; // 0..Pair_Count, element 0 unused
    // Column by column, each column's rows from Min_Sector_Y; empty until built.
    std::vector<uint8_t> Sector_Grid;

    bool Setting_9 = true;
    bool Setting_266 = true;
    bool Setting_395 = false;
    bool Setting_419 = true;
    int32_t Setting_8 = 240000;
    uint16_t Setting_10 = 100;
    double Sector_Size = 0;
    int32_t Sector_Grid_Width = 0;
    int32_t Sector_Grid_Height = 0;
    double Sector_Origin_X = 0;
    double Sector_Origin_Y = 0;
    double System_Radius = 0;
    int32_t Min_Sector_X = 0;
    int32_t Max_Sector_X = 0;
    int32_t Min_Sector_Y = 0;
    int32_t Max_Sector_Y = 0;
    uint16_t Setting_17 = 10;
    uint16_t Setting_18 = 20;
    uint16_t Setting_19 = 30;
    uint16_t Setting_20 = 60;
    uint16_t Setting_21 = 60;
    uint16_t Setting_22 = 100;
    float Setting_23 = 1.0f;
    double Setting_24 = 40;
    double Setting_25 = 100;
    double Setting_26 = 400;
    double Setting_367 = 20000;
    float Setting_268 = 0.1f;
    float Setting_269 = 0.12f;
    float Setting_270 = 0.15f;
    float Setting_271 = 0.1f;
    float Setting_272 = 0.12f;
    float Setting_273 = 0.15f;
    uint32_t Setting_27 = 16777215;
    uint32_t Setting_28 = 16777215;
    uint32_t Setting_29 = 16777215;
    uint32_t Setting_30 = 16777215;
    uint32_t Setting_31 = 16777215;
    uint32_t Setting_32 = 16777215;
    uint32_t Setting_33 = 16777215;
    uint32_t Setting_34 = 16777215;
    uint32_t Setting_35 = 16777215;
    uint32_t Setting_36 = 16777215;
    uint32_t Setting_406 = 16777215;
    uint32_t Setting_407 = 16777215;
    uint32_t Setting_410 = 16777215;
    uint32_t Setting_411 = 16777215;
    uint32_t Setting_412 = 255;
    uint32_t Setting_27_RGB = 0;
    uint32_t Setting_28_RGB = 0;
    uint32_t Setting_29_RGB = 0;
    uint32_t Setting_30_RGB = 0;
    uint32_t Setting_31_RGB = 0;
    uint32_t Setting_32_RGB = 0;
    uint32_t Setting_33_RGB = 0;
    uint32_t Setting_34_RGB = 0;
    uint32_t Setting_35_RGB = 0;
    uint32_t Setting_36_RGB = 0;
    uint32_t Setting_37 = 1315860;
    uint32_t Setting_38 = 3289650;
    uint32_t Setting_39 = 100;
    uint32_t Setting_40 = 13158400;
    uint32_t Setting_41 = 13107200;
    uint32_t Setting_42 = 13158600;
    uint32_t Setting_314 = 657930;
    uint32_t Setting_387 = 11776165;
    uint32_t Setting_388 = 16776960;
    uint32_t Setting_389 = 16776960;
    uint32_t Setting_390 = 6553600;
    uint32_t Setting_397 = 6006976;
    uint32_t Setting_398 = 9953533;
    uint32_t Setting_399 = 3355443;
    uint32_t Setting_400 = 3960960;
    uint32_t Setting_401 = 7907772;
    uint32_t Setting_402 = 0;
    uint32_t Setting_403 = 6579300;
    uint32_t Setting_404 = 9830400;
    uint32_t Setting_405 = 0;
    uint32_t Setting_408 = 16777215;
    uint32_t Setting_409 = 5263440;
    int32_t Setting_43 = 0;
    int32_t Setting_44 = 0;
    int32_t Setting_45 = 0;
    int32_t Setting_46 = 0;
    int32_t Setting_47 = 0;
    int32_t Setting_48 = 0;
    int32_t Setting_368 = 10000;
    int32_t Setting_369 = 100000;
    int32_t Setting_370 = 1000000;
    int32_t Setting_371 = 2000;
    int32_t Setting_372 = 3000;
    int32_t Setting_373 = 5000;
    int32_t Setting_374 = 1;
    int32_t Setting_375 = 3;
    int32_t Setting_376 = 5;
    int32_t Setting_377 = 10;
    int32_t Setting_378 = 5000;
    int32_t Setting_379 = 20000;
    int32_t Setting_380 = 100000;
    float Setting_381 = 2.0f;
    float Setting_382 = 3.0f;
    float Setting_383 = 5.0f;
    float Setting_384 = 1.5f;
    float Setting_385 = 2.0f;
    float Setting_386 = 3.0f;
    TString_List Setting_51_List;
    TWordList Setting_52_List;
    TWordList Setting_53_List;
    float Setting_54 = 30.0f;
    float Setting_55 = 60.0f;
    float Setting_56 = 1000.0f;
    bool Setting_57 = false;
    int32_t Setting_58 = 0;
    int32_t Setting_59 = 0;
    int32_t Setting_60 = 0;
    int32_t Setting_61 = 0;
    float Setting_62 = 0;
    float Setting_63 = 0;
    float Setting_64 = 0;
    float Setting_65 = 0;
    float Setting_66 = 0;
    float Setting_67 = 0;
    float Setting_68 = 0;
    int32_t Setting_69 = 0;
    int32_t Setting_70 = 0;
    std::array<int32_t, 7> Setting_414{0, 5, 10, 15, 20, 25, 30}; // [1..6]
    std::array<int32_t, 9> Setting_415{0, 5, 10, 15, 20, 25, 30, 40, 50}; // [1..8]
    std::array<int32_t, 7> Setting_416{0, 50, 60, 70, 80, 90, 100}; // [1..6]
    std::array<int32_t, 7> Setting_417{0, 5, 10, 15, 20, 25, 30}; // [1..6]
    std::array<int32_t, 3> Setting_418{0, 10, 50}; // [1..2]
    uint16_t Setting_71 = 0;
    uint16_t Setting_72 = 0;
    int32_t Setting_73 = 0;
    int32_t Setting_74 = 0;
    uint16_t Setting_75 = 0;
    uint16_t Setting_76 = 0;
    int32_t Setting_77 = 0;
    int32_t Setting_78 = 0;
    uint16_t Setting_79 = 0;
    uint16_t Setting_80 = 0;
    uint16_t Setting_81 = 0;
    int32_t Setting_82 = 0;
    int32_t Setting_83 = 0;
    int32_t Setting_84 = 0;
    uint16_t Setting_194 = 250;
    uint16_t Setting_195 = 0;
    int32_t Setting_196 = 999000000;
    int32_t Setting_197 = 0;
    int32_t Setting_85 = 0;
    int32_t Setting_89 = 50000;
    float Setting_90 = 25.0f;
    float Setting_91 = 25.0f;
    float Setting_92 = 25.0f;
    float Setting_93 = 0;
    float Setting_94 = 0.1f;
    float Setting_95 = 0;
    float Setting_96 = 0;
    float Setting_97 = 0;
    float Setting_98 = 0;
    float Setting_99 = 0;
    float Setting_100 = 0;
    float Setting_101 = 0;
    int32_t Setting_102 = 0;
    int32_t Setting_103 = 0;
    int32_t Setting_315 = 0;
    float Setting_316 = 0;
    float Setting_317 = 0;
    float Setting_318 = 0;
    float Setting_319 = 0;
    float Setting_320 = 0;
    float Setting_321 = 0;
    float Setting_322 = 0;
    float Setting_323 = 0;
    float Setting_324 = 0;
    float Setting_325 = 0;
    float Setting_326 = 0;
    float Setting_327 = 0;
    float Setting_328 = 0;
    float Setting_329 = 0;
    int32_t Setting_330 = 0;
    int32_t Setting_331 = 0;
    int32_t Setting_332 = 0;
    int32_t Setting_333 = 0;
    int32_t Setting_334 = 0;
    int32_t Setting_335 = 0;
    int32_t Setting_107 = 0;
    int32_t Setting_108 = 0;
    int32_t Setting_109 = 0;
    int32_t Setting_110 = 0;
    int32_t Setting_111 = 0;
    int32_t Setting_112 = 0;
    int32_t Setting_113 = 0;
    int32_t Setting_114 = 0;
    int32_t Setting_115 = 100;
    int32_t Setting_116 = 10;
    int32_t Setting_117 = 30;
    int32_t Setting_118 = 10;
    int32_t Setting_119 = 200;
    int32_t Setting_120 = 50;
    int32_t Setting_121 = 10;
    int32_t Setting_122 = 100;
    bool Setting_123 = true;
    int32_t Threshold_Count = 0;
    std::vector<TThreshold_Row> Threshold_Table; // 0..Threshold_Count, element 0 unused
    int32_t Setting_129 = 25;
    int32_t Setting_130 = 0;
    int32_t Setting_131 = 0;
    int32_t Setting_132 = 0;
    int32_t Setting_133 = 0;
    int32_t Setting_134 = 0;
    int32_t Setting_135 = 0;
    TString_List Setting_137_List;
    bool Setting_138 = false;
    int32_t Setting_308 = 1000;
    int32_t Setting_309 = 1000;
    int32_t Setting_310 = 20;
    TString_List Setting_141_List;
    TString_List Setting_144_List;
    TString_List Setting_146_List;
    TString_List Setting_265_List;
    int32_t Setting_147 = 100;
    TString_List Setting_149_List;
    TString_List Setting_151_List;
    TString_List Setting_153_List;
    bool Setting_154 = false;
    bool Setting_155 = false;
    bool Setting_156 = false;
    int32_t Setting_157 = 120;
    int32_t Setting_159 = 60;
    int32_t Setting_160 = 100;
    bool Setting_161 = true;
    int32_t Setting_162 = 500;
    int32_t Setting_163 = 200;
    int32_t Setting_164 = 300;
    int32_t Setting_165 = 25;
    bool Setting_166 = true;
    int32_t Setting_167 = 0;
    std::array<int32_t, 11> Setting_168{}; // [1..10], filled up to Setting_167
    int32_t Setting_170 = 5;
    int32_t Setting_171 = 2;
    int32_t Setting_172 = 200;
    int32_t Setting_173 = 5000;
    int32_t Setting_174 = 50;
    uint16_t Setting_175 = 0;
    int32_t Setting_176 = 200;
    int32_t Setting_192 = 10;
    float Setting_223 = 5.0f;
    float Setting_224 = 5.0f;
    float Setting_225 = 0.1f;
    float Setting_227 = 0.1f;
    uint16_t Setting_305 = 198;
    uint16_t Setting_306 = 199;
    uint16_t Setting_179 = 1;
    uint16_t Setting_180 = 1;
    uint16_t Setting_181 = 3;
    uint16_t Setting_182 = 3;
    uint16_t Setting_183 = 7;
    uint16_t Setting_184 = 6;
    uint16_t Setting_185 = 10;
    uint16_t Setting_186 = 1;
    uint16_t Setting_187 = 3;
    uint16_t Setting_188 = 3;
    uint16_t Setting_189 = 7;
    uint16_t Setting_190 = 6;
    uint16_t Setting_191 = 10;
    bool Setting_198 = false;
    bool Setting_199 = true;
    bool Setting_200 = true;
    int32_t Setting_201 = 30;
    int32_t Setting_202 = -200;
    int32_t Setting_203 = 100000;
    int32_t Setting_204 = 100000;
    int32_t Setting_205 = 100000;
    int32_t Setting_206 = 100000;
    int32_t Setting_207 = 100000;
    uint8_t Setting_208 = 1;
    uint16_t Setting_209 = 1;
    uint8_t Setting_210 = 1;
    uint8_t Setting_211 = 1;
    uint16_t Setting_212 = 1;
    uint8_t Setting_213 = 1;
    uint8_t Setting_214 = 1;
    uint16_t Setting_215 = 0;
    uint8_t Setting_216 = 1;
    uint8_t Setting_217 = 1;
    uint16_t Setting_218 = 0;
    uint8_t Setting_219 = 1;
    std::array<bool, 13> Setting_343{}; // [1..12]
    std::array<bool, 13> Setting_355{}; // [1..12]
    uint16_t Setting_276 = 30;
    float Setting_277 = 0.1f;
    float Setting_278 = 0.1f;
    uint16_t Setting_281 = 45;
    float Setting_282 = 0.1f;
    float Setting_283 = 0.1f;
    float Setting_336 = 0.5f;
    float Setting_337 = 0.5f;
    float Setting_338 = 0.5f;
    float Setting_339 = 0.5f;
    float Setting_311 = 0.5f;
    float Setting_312 = 0.5f;
    float Setting_313 = 0.5f;
    uint16_t Setting_413 = 10;
    int32_t Setting_267 = 180;
    bool Setting_391 = false;
    int32_t Setting_239 = 4000;
    int32_t Setting_240 = 30;
    int32_t Setting_241 = 10;
    float Setting_242 = 90.0f;
    float Setting_392 = 1000.0f;
    float Setting_393 = 0.1f;
    bool Setting_396 = true;
    int32_t Setting_257 = 180;
    uint16_t Setting_243 = 10;
    float Setting_244 = 10.0f;
    float Setting_245 = 10.0f;
    uint16_t Setting_246 = 30;
    uint16_t Setting_247 = 30;
    uint16_t Setting_285 = 15;
    uint16_t Setting_286 = 15;
    float Setting_248 = 90.0f;
    float Setting_252 = 0;
    float Setting_253 = 0;
    uint16_t Setting_294 = 45;
    float Setting_295 = 0.1f;
    float Setting_296 = 0.1f;
    float Setting_297 = -14.0f;
    std::string Setting_302;
    bool Setting_303 = true;
    bool Setting_304 = true;
    bool Setting_394 = true;
    std::string Setting_307;

private:
    const TThreshold_Row* Find_Threshold_Row(int32_t V) const;

    int32_t Grid_Rows = 0; // rows of each column of Sector_Grid
};

extern std::unique_ptr<TGame_Settings> Game_Settings;

// Loads settings.txt into the existing Game_Settings; the formula keys need
// Formula_List loaded. On any error line the lines are shown under the title
// text (50, 7) and the result is False.
bool Load_Game_Settings();
