#pragma once

#include <string>

// "Playground": the pile on its own. The camera looks down at a floor inside the four walls, 90
// random letter cubes fall in, and the pointer picks them up and drops them (grabbing is on), with
// the detector trigger where cubes are delivered. For trying the pile by hand and for tests.
inline constexpr const char* kPlaygroundScene = "Playground";
inline constexpr int kPlaygroundCubes = 90;

// Registers the scene (and the pile's components) with the scene manager.
void RegisterPlaygroundScene();

// Builds the scene's objects into the scene being built: the file assets/Scenes/Playground.json,
// then `cubes` letter cubes from the "Letters/<A-Z>" templates at random places inside the walls,
// with random rotations and colours from Engine::Random::Default(). False when the file or a
// template cannot be read.
bool BuildPlayground(int cubes = kPlaygroundCubes);

// The template address of a letter's cube ("Letters/A").
std::string LetterPrefabAddress(char letter);
