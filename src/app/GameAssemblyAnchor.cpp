// Keeps the game assembly a real library while its folders are still empty.
namespace Game {
int GameAssemblyAnchor() { return 0; }
}
