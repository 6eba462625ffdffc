// The translation unit the tests' precompiled header is made for; the
// header's contents are listed in cmake/Testing.cmake.
