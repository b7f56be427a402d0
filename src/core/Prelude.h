// Lets the toolkit, and through it the game, name the layers below unqualified.
#pragma once

#include "fw/Prelude.h"

namespace platform {
class AssetManager;
class BitmapFont;
class Container;
class Image;
class Node;
class ParticleSystem;
class Quad;
class QuadBatch;
class RenderTexture;
class Sprite;
class Stage;
class TextField;
class Texture;
class TextureAtlas;
} // namespace platform

namespace core {
using namespace fw;
} // namespace core

namespace utils {
using namespace core;
} // namespace utils

namespace clips {
using namespace utils;
} // namespace clips
