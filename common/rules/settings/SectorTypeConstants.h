#pragma once
// Names of the stellar-object kinds, size classes and star attributes (text
// group 256). Value 0 is "none" in every name function; a value past a
// function's last name gives the empty text.
//
// Kinds: 1 planet, 2 asteroids, 3 storm, 4 star, 5 warp point,
// 6 second star kind, 7 comet.

#include <cstdint>
#include <string>

constexpr uint8_t Stellar_Kind_Planet = 1;
constexpr uint8_t Stellar_Kind_Asteroids = 2;
constexpr uint8_t Stellar_Kind_Storm = 3;
constexpr uint8_t Stellar_Kind_Star = 4;
constexpr uint8_t Stellar_Kind_Warp_Point = 5;
constexpr uint8_t Stellar_Kind_Second_Star = 6;
constexpr uint8_t Stellar_Kind_Comet = 7;

std::string Get_Stellar_Kind_Name(uint8_t Value);      // 0..7
std::string Get_Stellar_Size_Name(uint8_t Value);      // 0..5
std::string Get_Star_Attribute_1_Name(uint8_t Value);  // 0..4
std::string Get_Star_Attribute_2_Name(uint8_t Value);  // 0..7
std::string Get_Star_Attribute_3_Name(uint8_t Value);  // 0..3

// The size class 1..5 whose name equals Name exactly (case included); the
// last match wins; 0 when none.
uint8_t Get_Stellar_Size_By_Name(const std::string& Name);

// The last value 1..Last whose Name_Of (value) equals Name ignoring case; 0 when none.
uint8_t Find_Value_By_Name(std::string (*Name_Of)(uint8_t), uint8_t Last, const std::string& Name);
