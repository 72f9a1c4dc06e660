// The text the credits screen scrolls (UTF-8).
#pragma once

namespace engine {

extern const char* const credits_text;

}  // namespace engine
