#pragma once
// The COM start-up of the two audio units, AudioFileRead and DX_Play. Linux
// has no COM, so there is nothing to initialize; the calls keep their place
// in the program's start-up and shut-down order, and only count.

// Start-up and shut-down of each unit; each does its part once however many
// times it is reached, and shuts down only what it started.
void AudioFileRead_Initialization();
void AudioFileRead_Finalization();
void DX_Play_Initialization();
void DX_Play_Finalization();

// How many COM start-ups are in force (0, 1 or 2).
int Com_Initialized_Count();
