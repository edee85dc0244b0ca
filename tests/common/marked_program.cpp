// A program that does nothing; the build gives it a file version.
int main() {
  return 0;
}
