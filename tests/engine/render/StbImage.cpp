// The PNG reader the picture tests use.
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>
