# Compiler settings shared by every target of the project.
add_library(talvoro_flags INTERFACE)
target_include_directories(talvoro_flags INTERFACE ${PROJECT_SOURCE_DIR})
target_compile_options(talvoro_flags INTERFACE
  -Wall -Wextra -Wpedantic
  $<$<BOOL:${TALVORO_WERROR}>:-Werror>
  # errno is never read, and without it the math calls can be inlined.
  -fno-math-errno)

if(TALVORO_FUZZ)
  # Every library is instrumented for coverage, so that the fuzzers see
  # into the readers they call; only the entry points link libFuzzer's main.
  set(TALVORO_SANITIZERS -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all)
  target_compile_options(talvoro_flags INTERFACE ${TALVORO_SANITIZERS})
  target_link_options(talvoro_flags INTERFACE ${TALVORO_SANITIZERS})
elseif(TALVORO_SANITIZE)
  set(TALVORO_SANITIZERS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  target_compile_options(talvoro_flags INTERFACE ${TALVORO_SANITIZERS})
  target_link_options(talvoro_flags INTERFACE ${TALVORO_SANITIZERS})
endif()

# Executables of the sanitizer build link the defaults that Mesa and X11 need.
if(TALVORO_SANITIZE)
  add_library(talvoro_sanitize_defaults OBJECT ${CMAKE_CURRENT_LIST_DIR}/sanitize/SanitizerDefaults.cpp)
  target_link_libraries(talvoro_sanitize_defaults PRIVATE talvoro_flags)
endif()
function(talvoro_executable_defaults target)
  if(TALVORO_SANITIZE)
    target_link_libraries(${target} PRIVATE talvoro_sanitize_defaults)
  endif()
endfunction()
