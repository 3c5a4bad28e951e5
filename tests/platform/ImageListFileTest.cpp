// Filled in with the image-list file tests.
