// The stb libraries the window's text, screenshots and baked icons use. The desktop links Debian's
// libstb; the browser build compiles them here.

#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
